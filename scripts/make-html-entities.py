#!/usr/bin/env python3
"""Writes src/exchange/html_entities.cpp: HTML's named character references (the WHATWG list,
as Python's html.entities holds it), sorted by name for a binary search."""
import html.entities
import sys


def c_string(text):
    return '"' + ''.join('\\x%02X' % b for b in text.encode('utf-8')) + '"'


def main():
    names = sorted((name[:-1], value) for name, value in html.entities.html5.items() if name.endswith(';'))
    out = [
        '// Made by scripts/make-html-entities.py from the list of HTML\'s named character references;',
        '// do not edit by hand.',
        '#include "exchange/html_entities.hpp"',
        '',
        '#include <algorithm>',
        '#include <array>',
        '',
        'namespace exchange {',
        'namespace {',
        '',
        'struct Entity {',
        '    std::string_view name;',
        '    std::string_view text;',
        '};',
        '',
        'constexpr std::array<Entity, %d> kEntities{{' % len(names),
    ]
    for name, value in names:
        out.append('    {"%s", %s},' % (name, c_string(value)))
    out += [
        '}};',
        '',
        '}  // namespace',
        '',
        'std::optional<std::string_view> named_entity(std::string_view name) {',
        '    const auto* const found = std::lower_bound(kEntities.begin(), kEntities.end(), name,',
        '                                               [](const Entity& e, std::string_view n) { return e.name < n; });',
        '    if (found == kEntities.end() || found->name != name) return std::nullopt;',
        '    return found->text;',
        '}',
        '',
        '}  // namespace exchange',
        '',
    ]
    sys.stdout.write('\n'.join(out))


main()
