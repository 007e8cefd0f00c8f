#include "layouts/page_style.hpp"

#include <string_view>

namespace layouts {
namespace {

// Whatever the paper and the type: the page's furniture and the way items break.
constexpr std::string_view kCommon = R"css(
@page {
  margin: 16mm 18mm 20mm;
  @bottom-center {
    content: "Page " counter(page) " of " counter(pages);
    font-family: "DejaVu Serif", "Liberation Serif", serif;
    font-size: 10pt;
  }
}
html {
  font-family: "DejaVu Serif", "Liberation Serif", "Noto Serif", "WenQuanYi Micro Hei", "Noto Color Emoji", serif;
  font-size: var(--type);
  line-height: var(--leading);
  color: #000;
  background: #fff;
}
body { margin: 0; }
p, ol, li { margin: 0; padding: 0; }
ol { list-style: none; }
.text { overflow-wrap: break-word; }
.nowrap { white-space: nowrap; }
.head { margin-bottom: 1em; }
.course-line { display: flex; gap: 2em; font-weight: bold; font-size: 1.15em; }
.course-line .date { margin-left: auto; font-weight: normal; text-align: right; }
.topic { font-size: 1.1em; }
.version { font-weight: bold; }
.name-line { display: flex; gap: 1.5em; margin: 0.9em 0 1.2em; break-after: avoid; }
.name-line .field { flex: 1; border-bottom: 1px solid #000; }
.name-line .score { flex: 0 0 9em; border-bottom: 1px solid #000; text-align: right; }
.general { margin-bottom: 1em; }
section { margin-top: 1.1em; }
.directions { display: flex; gap: 1em; font-weight: bold; margin-bottom: 0.6em; break-inside: avoid;
  break-after: avoid; }
.directions .points { margin-left: auto; flex: none; font-weight: normal; font-style: italic; }
.part { font-weight: bold; break-inside: avoid; break-after: avoid; }
.item { display: flex; align-items: baseline; margin-bottom: var(--item-gap); break-inside: avoid; }
.item > .blank { flex: none; width: var(--blank); margin-right: 0.6em; border-bottom: 1px solid #000; }
.line { display: flex; align-items: baseline; flex: 1; min-width: 0; }
.number { flex: none; width: var(--number); padding-right: 0.4em; text-align: right; }
.body { flex: 1; min-width: 0; }
.digits-0 .number { display: none; }
.digits-1 { --number: 1.2em; }
.digits-2 { --number: 1.8em; }
.digits-3 { --number: 2.4em; }
.digits-4 { --number: 3em; }
.digits-5 { --number: 3.6em; }
.choices { display: grid; column-gap: 1.5em; row-gap: 0.15em; margin-top: 0.35em; }
.columns-1 { grid-template-columns: minmax(0, 1fr); }
.columns-2 { grid-template-columns: repeat(2, minmax(0, 1fr)); }
.columns-3 { grid-template-columns: repeat(3, minmax(0, 1fr)); }
.choice { display: flex; align-items: baseline; }
.label { flex: none; min-width: var(--label); padding-right: 0.25em; }
.labels-short { --label: 2.1em; }
.labels-long { --label: 3.9em; }
.matching-section { break-inside: avoid; }
.pair { display: grid; grid-template-columns: minmax(0, 11fr) minmax(0, 9fr); column-gap: 2em;
  margin-bottom: var(--item-gap); break-inside: avoid; }
.pair:nth-child(2), .pair:last-child { break-before: avoid; }
.pair .item { margin-bottom: 0; }
.fill { display: inline-block; width: var(--fill); border-bottom: 1px solid #000; }
.answer-space { height: calc(4 * var(--leading) * 1em); }
.rule { height: var(--rule); border-bottom: 1px solid #000; break-inside: avoid; }
.question { break-after: avoid; }
.key-title { font-weight: bold; font-size: 1.15em; margin: 0.4em 0 0.2em; }
.key-total { margin-bottom: 0.4em; }
.key-sections { columns: var(--key-columns); column-gap: 2em; }
.key-sections h2 { display: flex; flex-wrap: wrap; column-gap: 1em; font-size: 1em; margin: 0.5em 0 0.15em; break-inside: avoid;
  break-after: avoid; }
.key-sections h2 .points, .key-sections h3 .points { margin-left: auto; flex: none; font-weight: normal;
  font-style: italic; }
.key-sections h3 { display: flex; column-gap: 1em; font-size: 1em; margin: 0.2em 0 0.1em; break-inside: avoid;
  break-after: avoid; }
.key-row { display: flex; align-items: baseline; break-inside: avoid; }
.key-row:nth-of-type(2), .key-row:last-child { break-before: avoid; }
.key-row .number { flex: none; width: 2.6em; }
.key-row .answer { flex: 1; min-width: 0; overflow-wrap: anywhere; }
.none { font-style: italic; }
)css";

// Large print: every answer blank stands above its item, so long items keep the page's width;
// an item taller than a page may break, but not between its blank and its first line.
constexpr std::string_view kLargePrint = R"css(
:root { --type: 18pt; --leading: 1.5; --item-gap: 1.1em; --blank: 6em; --fill: 8em; --rule: 2.2em; --key-columns: 2; }
.item { display: block; }
.item > .blank { display: block; height: 1.2em; margin: 0 0 0.3em; break-after: avoid; }
.line, .pair { orphans: 2; widows: 2; }
.pair .item { display: flex; }
.pair .item > .blank { display: inline-block; height: auto; width: 3.5em; margin: 0 0.5em 0 0; }
.directions { display: block; }
.name-line .score { flex-basis: 5em; }
.directions .points { display: block; margin-top: 0.2em; }
@page { @bottom-center { font-size: 14pt; } }
)css";

// Sets the same seven properties as the large-print block and overrides no other rule, so regular
// print keeps the common layout as it stands. A property that kCommon reads from the print block
// has to be set in both, since a declaration whose var() has no value is dropped when the style is
// computed. For example, .answer-space is 4 * 1.35 = 5.4em high here, 59.4pt at 11pt type, and 4 *
// 1.5 = 6em, 108pt, in large print.
constexpr std::string_view kRegularPrint = R"css(
:root { --type: 11pt; --leading: 1.35; --item-gap: 0.7em; --blank: 5.5em; --fill: 11em; --rule: 2.3em; --key-columns: 2; }
)css";

}  // namespace

std::string page_style(const PageOptions& options) {
    // Any paper size but letter gives A4. This @page rule adds up with the one in kCommon, which
    // sets margins and the page counter but no size, so neither undoes the other.
    std::string css = options.paper_size == PaperSize::letter ? "@page { size: letter; }" : "@page { size: A4; }";
    css += kCommon;
    // Has to follow kCommon: .item { display: block; } is no more specific than the flex rule it
    // replaces, and placed earlier it would lose, putting the blank back beside the item. The 14pt
    // footer size replaces 10pt in the same way, while the footer's content and font family stay
    // as kCommon set them.
    css += options.large_print ? kLargePrint : kRegularPrint;
    return css;
}

}  // namespace layouts
