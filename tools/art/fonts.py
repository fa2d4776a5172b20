#!/usr/bin/python3
"""Derives the embedded fonts from Debian's Inter and League Spartan (both under the SIL Open Font License).

Qt 6.4 cannot switch OpenType features on, so the tabular figures are made the default ones here. The fonts
are also cut down to the European scripts and, being modified, renamed.
"""

import pathlib

from fontTools import subset
from fontTools.pens.boundsPen import BoundsPen
from fontTools.ttLib import TTFont

SYSTEM = pathlib.Path("/usr/share/fonts/opentype")
FOLDER = pathlib.Path(__file__).resolve().parents[2] / "src/platform/art/fonts"
CHARACTERS = "20-7E,A0-17F,218-21B,370-3FF,400-45F,490-491,2010-2026,2030,20AC,2116,2122,2153-215E,2190-2193," \
             "2212,221E,2264-2265,25B2,25BC,25CF,2605,2713"
FACES = [
    ("inter/Inter-Regular.otf", "Text", "Regular"),
    ("inter/Inter-Bold.otf", "Text", "Bold"),
    ("inter/Inter-Italic.otf", "Text", "Italic"),
    ("inter/Inter-BoldItalic.otf", "Text", "Bold Italic"),
    ("league-spartan/LeagueSpartan-Bold.otf", "Display", "Bold"),
]


def use_tabular_figures(font):
    table, tabular = font["GSUB"].table, {}
    for record in table.FeatureList.FeatureRecord:
        if record.FeatureTag == "tnum":
            for index in record.Feature.LookupListIndex:
                for lookup in table.LookupList.Lookup[index].SubTable:
                    tabular.update(getattr(lookup, "ExtSubTable", lookup).mapping)
    for cmap in font["cmap"].tables:
        for code in range(ord("0"), ord("9") + 1):
            if code in cmap.cmap:
                cmap.cmap[code] = tabular.get(cmap.cmap[code], cmap.cmap[code])


def centre_capitals(font):
    """Sets the line's metrics so that a text centred in a box looks centred."""
    pen = BoundsPen(font.getGlyphSet())
    font.getGlyphSet()["H"].draw(pen)
    room = round(0.26 * font["head"].unitsPerEm)
    ascent, lines, os2 = round(pen.bounds[3]) + room, font["hhea"], font["OS/2"]
    lines.ascent, lines.descent, lines.lineGap = ascent, -room, 0
    os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap = ascent, -room, 0
    os2.usWinAscent, os2.usWinDescent = ascent, room


def rename(font, family, style):
    postscript = f"{family}-{style}".replace(" ", "")
    names = {1: family, 2: style, 3: postscript, 4: f"{family} {style}", 6: postscript}
    for record in font["name"].names:
        record.string = names.get(record.nameID, record.string)
    cff = font["CFF "].cff
    cff.fontNames = [postscript]
    cff.topDictIndex[0].FamilyName, cff.topDictIndex[0].FullName = family, names[4]


for source, family, style in FACES:
    font = TTFont(SYSTEM / source, recalcTimestamp=False)
    if family == "Text":
        use_tabular_figures(font)
    else:
        centre_capitals(font)
    cutter = subset.Subsetter(subset.Options(layout_features=["kern"], hinting=False,
                                             name_IDs=[0, 1, 2, 3, 4, 5, 6, 13, 14]))
    cutter.populate(unicodes=subset.parse_unicodes(CHARACTERS))
    cutter.subset(font)
    rename(font, f"Kavomark {family}", style)
    font.save(FOLDER / f"{family}-{style.replace(' ', '')}.otf")
