#!/usr/bin/python3
"""The page's folder (scripts/web.sh builds it) against the size it must
keep: the sum of its files' sizes, each compressed by gzip at level 9 as a
web server sends it, at most LIMIT bytes. Prints each file's compressed
size, largest first.

usage: size_test.py PAGE_DIR LIMIT
"""

import gzip
import os
import sys

PROGRAM = os.path.basename(sys.argv[0])


def main():
    if len(sys.argv) != 3 or not sys.argv[2].isdigit():
        print(__doc__, file=sys.stderr)
        return 2
    page, limit = sys.argv[1], int(sys.argv[2])
    if not os.path.isfile(os.path.join(page, 'index.html')):
        print(f'{PROGRAM}: no index.html in {page}: build the page with scripts/web.sh', file=sys.stderr)
        return 1
    sizes = {}
    for folder, _, files in os.walk(page):
        for name in files:
            path = os.path.join(folder, name)
            with open(path, 'rb') as file:
                sizes[os.path.relpath(path, page)] = len(gzip.compress(file.read(), 9, mtime=0))
    for name, size in sorted(sizes.items(), key=lambda item: (-item[1], item[0])):
        print(f'{size:8d}  {name}')
    total = sum(sizes.values())
    print(f'{total:8d}  in all, of at most {limit}')
    if total > limit:
        print(f'{PROGRAM}: the page comes to {total} bytes compressed, {total - limit} over {limit}', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
