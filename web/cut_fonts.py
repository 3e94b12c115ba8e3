#!/usr/bin/python3
"""Cuts Debian's Liberation Sans to the page's characters: for each STYLE.txt
in FONT_DIR (make_page --texts writes them), FONT_DIR/STYLE.woff2 from
LiberationSans-STYLE.ttf, holding the glyphs of the file's characters and
no hinting, renamed to the page's face, as the font's licence asks of a
changed font. Writes the font's copyright and licence, which go with it,
to LICENCE_FILE. Fails on a character the font lacks.

usage: cut_fonts.py FONT_DIR LICENCE_FILE
"""

import glob
import logging
import os
import sys

FACE = 'Page Sans'


def fail(message):
    print(f'cut_fonts.py: {message}', file=sys.stderr)
    sys.exit(1)


try:
    import brotli  # noqa: F401  (WOFF2's compression)
    from fontTools import subset
    from fontTools.ttLib import TTFont
except ImportError as missing:
    fail(f'{missing}: install the Debian packages python3-fonttools and python3-brotli '
         '(scripts/deps.sh web installs them)')

# Where Debian keeps Liberation Sans 2, with its copyright file: Debian 12
# in fonts-liberation2 (fonts-liberation is the older 1.07 there); Debian
# 13 in fonts-liberation, which fonts-liberation2 brings in.
SOURCES = [('/usr/share/fonts/truetype/liberation2', '/usr/share/doc/fonts-liberation2/copyright'),
           ('/usr/share/fonts/truetype/liberation', '/usr/share/doc/fonts-liberation/copyright')]
FONTS, COPYRIGHT = next(((fonts, copyright) for fonts, copyright in SOURCES
                         if os.path.isfile(f'{fonts}/LiberationSans-Regular.ttf')
                         and TTFont(f'{fonts}/LiberationSans-Regular.ttf')['head'].fontRevision >= 2), SOURCES[0])


def cut(style, text, out):
    # Not a word about the tables that the page does without.
    logging.getLogger('fontTools').setLevel(logging.ERROR)
    source = f'{FONTS}/LiberationSans-{style}.ttf'
    if not os.path.isfile(source):
        fail(f'no {source}: install the Debian package fonts-liberation2 (scripts/deps.sh web installs it)')
    # The source's own date stays in the cut face (not the time of the
    # build), so that every build of the page is the same bytes.
    font = TTFont(source, recalcTimestamp=False)
    lacking = sorted({c for c in text if ord(c) not in font.getBestCmap()})
    if lacking:
        fail(f'{source} has no glyph for {lacking}')
    options = subset.Options()
    options.flavor = 'woff2'
    # Browsers on Linux hint with their own light hinting, and the
    # instructions would more than double the file.
    options.hinting = False
    # The names that say what the font is and under which licence.
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 7, 13, 14]
    options.name_languages = ['*']
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    # A cut face may not carry the font's reserved name.
    names = font['name']
    postscript = FACE.replace(' ', '') + '-' + style
    full = FACE if style == 'Regular' else f'{FACE} {style.replace("Italic", " Italic").strip()}'
    for record in list(names.names):
        if record.nameID in (16, 17, 18, 21, 22):
            names.removeNames(nameID=record.nameID)
    for name_id, value in ((1, FACE), (3, f'{postscript} cut for the page'), (4, full), (6, postscript)):
        names.setName(value, name_id, 3, 1, 0x409)
        names.setName(value, name_id, 1, 0, 0)
    font.flavor = 'woff2'
    font.save(out)


def fields(paragraph):
    """A deb822 paragraph's fields, continuation lines joined by newlines,
    " ." as an empty line."""
    out, name = {}, None
    for line in paragraph.splitlines():
        if line.startswith(' ') and name:
            out[name] += '\n' + ('' if line.strip() == '.' else line[1:])
        else:
            name, _, value = line.partition(':')
            out[name] = value.strip()
    return out


def licence(path, version):
    """The font's copyright and licence, from Debian's copyright file."""
    if not os.path.isfile(COPYRIGHT):
        fail(f'no {COPYRIGHT}: install the Debian package fonts-liberation2 (scripts/deps.sh web installs it)')
    with open(COPYRIGHT, encoding='utf-8') as source:
        paragraphs = [fields(p) for p in source.read().split('\n\n')]
    font = next((p for p in paragraphs if p.get('Files') == '*'), {})
    if 'SIL OPEN FONT LICENSE' not in font.get('License', ''):
        fail(f'{COPYRIGHT} gives the font no SIL Open Font License')
    copyright_lines = '\n'.join(line.strip() for line in font.get('Copyright', '').splitlines() if line.strip())
    terms = font['License'].split('\n', 1)[1].strip('\n')
    with open(path, 'w', encoding='utf-8') as out:
        out.write(f'The page draws its text with "{FACE}": Liberation Sans ({version}) cut to the\n'
                  f'page\'s characters and renamed. Its copyright and licence:\n\n{copyright_lines}\n\n{terms}\n')


def main():
    if len(sys.argv) != 3:
        fail(__doc__)
    font_dir, licence_file = sys.argv[1:]
    texts = sorted(glob.glob(f'{font_dir}/*.txt'))
    if not texts:
        fail(f'no texts in {font_dir}: make_page --texts writes them')
    for path in texts:
        with open(path, encoding='utf-8') as file:
            text = file.read()
        style = os.path.basename(path)[:-len('.txt')]
        cut(style, text, f'{font_dir}/{style}.woff2')
    licence(licence_file, TTFont(f'{FONTS}/LiberationSans-Regular.ttf')['name'].getDebugName(5))


if __name__ == '__main__':
    main()
