#!/usr/bin/env python3
"""Checks that every #include of the program's sources runs down the layers that docs/ARCHITECTURE.md
draws, and that no header includes itself through others.

The map holds the order in one line of its "Layers" section, bottom first, steps apart by arrows
and the folders of one step by commas:

    Include order: base -> files, chart -> model -> calc -> results -> app, dialogs, view3d

A source may include its own folder and the folders of lower steps. Folders of one step may not
include each other, except on the last one (the window side). Includes that the map allows all the
same are listed in its "Crossings" section, one a line: - `model/X.cpp` -> `calc/Y.h`: why.

Run with the source directory as argument; prints each include against the order and exits with 1
when there is one (or when the map holds no order), else 0.
"""

import os
import re
import sys

SOURCE_SUFFIXES = ('.h', '.cpp')
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
ORDER = re.compile(r'^\s*Include order:\s*(.+?)\s*$', re.MULTILINE)
CROSSING = re.compile(r'^\s*-\s*`([^`]+)`\s*(?:->|\u2192)\s*`([^`]+)`', re.MULTILINE)


def read_map(root):
    with open(os.path.join(root, 'docs', 'ARCHITECTURE.md'), encoding='utf-8') as f:
        text = f.read()
    found = ORDER.search(text)
    if not found:
        return None, set()
    steps = [[folder.strip().strip('`') for folder in step.split(',')]
             for step in re.split(r'->|\u2192', found.group(1))]
    crossings_at = text.find('## Crossings')
    crossings = set()
    if crossings_at >= 0:
        section = text[crossings_at:]
        following = section.find('\n## ', 1)
        if following >= 0:
            section = section[:following]
        crossings = set(CROSSING.findall(section))
    return steps, crossings


def sources(root, folders):
    for folder in folders:
        path = os.path.join(root, folder)
        if not os.path.isdir(path):
            continue
        for name in sorted(os.listdir(path)):
            if name.endswith(SOURCE_SUFFIXES):
                yield folder + '/' + name


def includes(root, source, folders):
    with open(os.path.join(root, source), encoding='latin-1') as f:
        for number, line in enumerate(f, 1):
            found = INCLUDE.match(line)
            if found and found.group(1).split('/')[0] in folders:
                yield number, found.group(1)


def header_cycle(root, folders):
    """A chain of headers that includes its first one again, or None."""
    graph = {}
    for source in sources(root, folders):
        if source.endswith('.h'):
            graph[source] = [target for _, target in includes(root, source, folders)]
    state = {}

    def visit(header, path):
        state[header] = 'open'
        for target in graph.get(header, []):
            if state.get(target) == 'open':
                return path + [target]
            if target not in state:
                cycle = visit(target, path + [target])
                if cycle:
                    return cycle
        state[header] = 'done'
        return None

    for header in sorted(graph):
        if header not in state:
            cycle = visit(header, [header])
            if cycle:
                return cycle
    return None


def main(root):
    steps, crossings = read_map(root)
    if not steps:
        print('docs/ARCHITECTURE.md holds no line "Include order: ..."')
        return 1
    step_of = {folder: i for i, step in enumerate(steps) for folder in step}
    window_side = len(steps) - 1
    wrong = []
    for source in sources(root, step_of):
        own = source.split('/')[0]
        for number, target in includes(root, source, step_of):
            other = target.split('/')[0]
            if other == own or (source, target) in crossings:
                continue
            if step_of[other] < step_of[own]:
                continue
            if step_of[other] == step_of[own] == window_side:
                continue
            wrong.append('%s:%d includes %s (%s may not include %s)' % (source, number, target, own, other))
    for line in wrong:
        print(line)
    cycle = header_cycle(root, step_of)
    if cycle:
        print('headers include themselves: ' + ' -> '.join(cycle))
    if wrong or cycle:
        return 1
    print('%d folders in %d steps: every include runs down the map' % (len(step_of), len(steps)))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..')))
