"""What Canvas takes from a QTI package, as its converter left it: one line per part.

Reads the folder the converter wrote (OUT of migrate.py --cpout=OUT) and prints, in the order
of the assessment, one line for the assessment, for each section and for each item, each line
a JSON array of its fields (so that a text keeps its line breaks):

    ["assessment", TITLE]
    ["section", TITLE]
    [QUESTION_TYPE, POINTS, TITLE, TEXT, answers...]

The answers of a choice are "=text +SCORE" (scored) or "~text"; of a matching question
"statement -> answer +SCORE" for each statement and " -> answer" for each answer that matches
none; of a typed answer "=text +SCORE" for each accepted one. SCORE is what the answer sets the
score to, or adds to it. Any feedback an item holds follows as
"feedback=text". Texts are the converter's character data, unchanged.
"""
import glob
import json
import os
import sys

from lxml import etree

NS = {"q": "http://www.imsglobal.org/xsd/imsqti_v2p1"}
INTERACTIONS = ("choiceInteraction", "extendedTextInteraction", "textEntryInteraction")


def local(element):
    return etree.QName(element).localname


def text_of(element):
    """The character data of the element's children: the converter's own line breaks between
    them are none of the text."""
    return "".join("".join(child.itertext()) for child in element)


def field(item, name):
    found = item.xpath("q:instructureMetadata/q:instructureField[@name=$n]/@value", namespaces=NS, n=name)
    return found[0] if found else ""


def score(condition):
    """What a responseIf sets the score to or adds to it, when that is above 0; else None."""
    for value in condition.xpath(
        "q:setOutcomeValue[@identifier='SCORE']/q:baseValue | q:setOutcomeValue[@identifier='SCORE']/q:sum/q:baseValue",
        namespaces=NS,
    ):
        try:
            if float(value.text) > 0:
                return value.text
        except (TypeError, ValueError):
            pass
    return None


def scored(item, response, kind="match"):
    """The values of `response` that score, each with its score, in the order of the conditions."""
    values = []
    for condition in item.xpath("q:responseProcessing//q:responseIf | q:responseProcessing//q:responseElseIf",
                                namespaces=NS):
        for test in condition.xpath("q:%s[q:variable/@identifier=$r]" % kind, namespaces=NS, r=response):
            base = test.xpath("q:baseValue", namespaces=NS)
            points = score(condition)
            if base and points is not None:
                values.append((base[0].text or "", points))
    return values


def item_line(path):
    item = etree.parse(path).getroot()
    kind = field(item, "question_type")
    body = item.find("q:itemBody", NS)
    text = "".join("".join(e.itertext()) for e in body if local(e) not in INTERACTIONS) if body is not None else ""
    parts = [kind, field(item, "points_possible"), item.get("title", ""), text]
    choices = item.xpath("q:itemBody//q:choiceInteraction", namespaces=NS)
    if kind == "matching_question":
        matched = set()
        answers = {c.get("identifier"): text_of(c) for c in choices[0].xpath("q:simpleChoice", namespaces=NS)}
        for interaction in choices:
            prompt = interaction.find("q:prompt", NS)
            right = scored(item, interaction.get("responseIdentifier"))
            matched.update(value for value, _ in right)
            shown = "; ".join(answers.get(value, "?" + value) + " +" + points for value, points in right)
            parts.append((text_of(prompt) if prompt is not None else "") + " -> " + shown)
        for ident, answer in answers.items():
            if ident not in matched:
                parts.append(" -> " + answer)
    else:
        for interaction in choices:
            right = dict(scored(item, interaction.get("responseIdentifier")))
            for choice in interaction.xpath("q:simpleChoice", namespaces=NS):
                ident = choice.get("identifier")
                parts.append("=" + text_of(choice) + " +" + right[ident] if ident in right else "~" + text_of(choice))
        for interaction in item.xpath("q:itemBody//q:extendedTextInteraction | q:itemBody//q:textEntryInteraction",
                                      namespaces=NS):
            for test in ("stringMatch", "match"):
                for key, points in scored(item, interaction.get("responseIdentifier"), test):
                    parts.append("=" + key + " +" + points)
    for feedback in item.xpath("//q:modalFeedback | //q:feedbackBlock | //q:feedbackInline", namespaces=NS):
        parts.append("feedback=" + text_of(feedback))
    return parts


def walk(section, folder, lines):
    for child in section:
        name = local(child)
        if name == "assessmentSection":
            lines.append(["section", child.get("title", "")])
            walk(child, folder, lines)
        elif name == "assessmentItemRef":
            lines.append(item_line(os.path.normpath(os.path.join(folder, child.get("href")))))


def main(folder):
    lines = []
    for path in sorted(glob.glob(os.path.join(folder, "assessmentTests", "*.xml"))):
        test = etree.parse(path).getroot()
        lines.append(["assessment", test.get("title", "")])
        for part in test.xpath("q:testPart", namespaces=NS):
            for root in part.xpath("q:assessmentSection", namespaces=NS):
                walk(root, os.path.dirname(path), lines)
    sys.stdout.write("".join(json.dumps(line) + "\n" for line in lines))


if __name__ == "__main__":
    main(sys.argv[1])
