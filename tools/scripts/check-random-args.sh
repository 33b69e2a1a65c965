#!/usr/bin/env bash
# Random draws in an order the language leaves open: C++ does not fix the order in which the arguments of one call,
# or the operands of one binary operator such as +, are evaluated, so two random draws there give a sequence that
# depends on the compiler. Fails naming file:line for each. A draw is a call of plat::Rand or of any function whose
# body draws (found through the whole tree, so toolkit helpers that draw count too). Braced lists, separate
# statements, &&, ||, ?:, assignments and << >> are ordered and fine.
#
# First checks itself on tests/fixtures/random-args/cases.cpp, whose lines marked "// flagged" must be exactly the
# lines it reports, then checks the tree. With paths: checks only those files or folders.
set -uo pipefail
cd "$(dirname "$0")/../.."

python3 - "$@" <<'PY'
import multiprocessing, os, re, sys

# Files the tree check does not report on yet, each with its reason. Keep this empty: an entry is a debt.
ALLOWED = {
}

# What is not code: preprocessor lines, comments, string and character literals (a quote after a digit or letter
# is a digit separator or an encoding prefix's).
NOISE = re.compile(r"""(?<![^\n])[ \t]*\#(?:\\\n|[^\n])*|//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|(?<![\w'])'(?:\\.|[^'\\\n])*'""", re.DOTALL)
TOKEN = re.compile(r"""[A-Za-z_]\w*|\.?\d(?:[eEpP][+-]|[\w.']|)*|\.\.\.|<=>|<<=|>>=|->\*|::|->|\+\+|--|<<|>>|<=|>=|==|!=|&&|\|\||[-+*/%&|^!=]=|\S""")
OPEN = {'(': ')', '[': ']', '{': '}'}
CLOSE = {')', ']', '}'}
KEYWORDS = {'if', 'while', 'for', 'switch', 'catch', 'return', 'sizeof', 'decltype', 'alignof', 'alignas',
            'noexcept', 'static_assert', 'requires', 'defined', '__attribute__', 'else', 'do', 'new', 'delete',
            'throw', 'co_return', 'co_yield', 'typeid', 'case'}
CONTROL = {'if', 'while', 'for', 'switch', 'catch'}
# Operators whose operands are evaluated in a fixed order (or only one of them): they end an unordered stretch.
ORDERED = {',', ';', '&&', '||', '?', ':', '=', '+=', '-=', '*=', '/=', '%=', '&=', '|=', '^=', '<<=', '>>=',
           '<<', '>>'}
# Between a definition's parameter list and its body.
DEF_TAIL = {'const', 'noexcept', 'override', 'final', 'mutable', 'volatile', '&', '&&', '->'}
RETURN_TYPE = {'::', '<', '>', '*', '&', ','}
# An operator after a braced group that keeps it in the same expression.
CONTINUES = {'+', '-', '*', '/', '%', '|', '^', '<', '>', '==', '!=', '<=', '>=', '.', '->', '<=>'}


class Group:
    __slots__ = ('open', 'items', 'pos', 'draw', 'lambda_body', 'body')

    def __init__(self, open_, pos):
        self.open, self.items, self.pos = open_, [], pos
        self.draw = self.lambda_body = self.body = False


def blank(m):
    """A literal becomes 0, anything else nothing, keeping the line breaks."""
    text = m.group()
    keep = '\n' * text.count('\n')
    return keep if text[0] in '#/ \t' else '0' + keep


def parse(text):
    """The file as nested groups of tokens; a group's pos is the line it opens on."""
    root = Group('', 0)
    stack = [root]
    top = root.items
    for line, code in enumerate(NOISE.sub(blank, text).split('\n'), 1):
        for tok in TOKEN.findall(code):
            if tok in OPEN:
                g = Group(tok, line)
                top.append(g)
                stack.append(g)
                top = g.items
            elif tok in CLOSE:
                if len(stack) > 1:
                    stack.pop()
                    top = stack[-1].items
            else:
                top.append(tok)
    return root


def is_id(item):
    return type(item) is str and item.isidentifier()


def body_after(items, j):
    """The body group of a definition whose parameter list ends before items[j], or None."""
    n, start, arrow = len(items), j, False
    while j < n and j - start < 14:
        t = items[j]
        if type(t) is Group:
            if t.open == '{':
                return t
            if t.open == '(' and items[j - 1] == 'noexcept':
                j += 1
                continue
            return None
        if t in DEF_TAIL or (arrow and (t in RETURN_TYPE or (is_id(t) and t not in KEYWORDS))):
            arrow = arrow or t == '->'
            j += 1
            continue
        return None
    return None


def returns_value(items, i):
    """Whether the function named at items[i] has a return type other than void (constructors have none)."""
    while i >= 2 and items[i - 1] == '::' and is_id(items[i - 2]):
        i -= 2
    if i >= 1 and items[i - 1] == '~':
        return False
    prev = items[i - 1] if i >= 1 else None
    if not type(prev) is str or prev == 'void':
        return False
    return is_id(prev) and prev not in ('public', 'private', 'protected', 'return', 'else') or prev in ('>', '*', '&')


def definitions(group, out):
    """Every `name(...) ... { body }` with a name that is not a keyword, and every `name = [...](...) { body }`: a
    list of (name, body, whether it gives a value)."""
    items = group.items
    n = len(items)
    for i, item in enumerate(items):
        if type(item) is Group:
            definitions(item, out)
            continue
        if i + 2 >= n or not is_id(item) or item in KEYWORDS:
            continue
        nxt = items[i + 1]
        if type(nxt) is Group and nxt.open == '(':
            body = body_after(items, i + 2)
            if body is not None:
                body.body = True
                out.append((item, body, returns_value(items, i), arity(nxt)))
        elif nxt == '=' and isinstance(items[i + 2], Group) and items[i + 2].open == '[':
            j, takes = i + 3, (0, 0)
            if j < n and isinstance(items[j], Group) and items[j].open == '(':
                takes = arity(items[j])
                j += 1
            body = items[j] if j < n and isinstance(items[j], Group) and items[j].open == '{' else \
                body_after(items, j)
            if body is not None:
                out.append((item, body, True, takes))


def calls(group, out):
    items = group.items
    for i, item in enumerate(items):
        if type(item) is Group:
            calls(item, out)
        elif i + 1 < len(items) and is_id(item) and isinstance(items[i + 1], Group) and items[i + 1].open == '(':
            out.add((item, argc(items[i + 1])))


def calls_in(group):
    """The (name, argument count) of every call in a group."""
    out = set()
    calls(group, out)
    return out


def argc(group):
    """The number of arguments of a call's parenthesised list."""
    if not group.items:
        return 0
    return 1 + sum(1 for t in group.items if t == ',')


def arity(params):
    """The fewest and most arguments a parameter list takes."""
    parts = split(params.items, {','}) if params.items else []
    if len(parts) == 1 and parts[0] == ['void']:
        parts = []
    most = 1 << 30 if any('...' in p for p in parts) else len(parts)
    return sum(1 for p in parts if '=' not in p and '...' not in p), most


INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)


class Source:
    def __init__(self, path):
        with open(path, encoding='utf-8', errors='replace') as fh:
            text = fh.read()
        self.path, self.root = path, parse(text)
        self.header = path.endswith(('.h', '.hpp', '.inc'))
        self.includes = []
        for inc in INCLUDE.findall(text):
            for cand in (os.path.normpath(inc), os.path.normpath(os.path.join(os.path.dirname(path), inc))):
                if os.path.isfile(cand):
                    self.includes.append(cand)
                    break
        self.called = calls_in(self.root)
        self.defs = []
        definitions(self.root, self.defs)


class Summary:
    """What the other files need to know of one: its includes, its calls, the functions it defines that give a value
    (name, (fewest, most) arguments, calls)."""

    def __init__(self, path):
        src = Source(path)
        self.path, self.header, self.includes, self.called = path, src.header, src.includes, src.called
        self.defs = [(name, takes, {c for c in calls_in(body) if c[0] != name})
                     for name, body, value, takes in src.defs if value]


class Definition:
    __slots__ = ('name', 'source', 'called', 'draws', 'takes')

    def __init__(self, name, source, takes, called):
        self.name, self.source, self.takes, self.called, self.draws = name, source, takes, called, name == 'Rand'


class Draws:
    """Which calls draw. A function draws when it gives a value (a void one cannot be an argument or an operand) and
    its body calls one that draws, plat::Rand first. Names are resolved the way the compiler would find them, roughly:
    a file sees its own definitions, those of the headers it includes, and those of other source files that share a
    header declaring the name with it; so a class's Peek or Glow is not taken for another's."""

    def __init__(self, sources):
        self.sources = {s.path: s for s in sources}
        self.vis = {}
        self.by_name = {}
        self.declared_in = {}
        for src in sources:
            for name, takes, called in src.defs:
                self.by_name.setdefault(name, []).append(Definition(name, src, takes, called))
            if src.header:
                for name, _ in src.called:
                    self.declared_in.setdefault(name, []).append(src.path)
        defs = [d for ds in self.by_name.values() for d in ds]
        changed = True
        while changed:
            changed = False
            for d in defs:
                if not d.draws and any(self.draws(d.source, n, k) for n, k in d.called):
                    d.draws = changed = True

    def visible(self, path):
        """The headers a file includes, directly or not."""
        got = self.vis.get(path)
        if got is None:
            got = self.vis[path] = set()
            todo = list(self.sources[path].includes) if path in self.sources else []
            while todo:
                h = todo.pop()
                if h not in got:
                    got.add(h)
                    if h in self.sources:
                        todo.extend(self.sources[h].includes)
        return got

    def draws(self, src, name, count):
        if name == 'Rand':
            return True
        for d in self.by_name.get(name, ()):
            if d.draws and d.takes[0] <= count <= d.takes[1] and self.sees(src, d):
                return True
        return False

    def sees(self, src, d):
        other = d.source
        if other is src or other.path in self.visible(src.path):
            return True
        if other.header:
            return False
        mine, theirs = self.visible(src.path), self.visible(other.path)
        return any(h in mine and h in theirs for h in self.declared_in.get(d.name, ()))

    def names(self, src):
        return {c for c in src.called if self.draws(src, *c)}


def mark(group, draws):
    """Sets .draw on every group holding a draw that runs when the group's expression is evaluated (a lambda's body
    runs later and does not count for the expression around it)."""
    items = group.items
    found = False
    for i, item in enumerate(items):
        if type(item) is Group:
            mark(item, draws)
            if item.open == '{' and i > 0 and isinstance(items[i - 1], Group) and items[i - 1].open in '([' \
                    and group.open in ('(', '[') and not (i + 1 < len(items) and isinstance(items[i + 1], Group)):
                item.lambda_body = True
            elif item.draw:
                found = True
        elif is_id(item) and i + 1 < len(items) and isinstance(items[i + 1], Group) and items[i + 1].open == '(' \
                and (item, argc(items[i + 1])) in draws:
            found = True
    group.draw = found


def split(items, seps):
    parts, cur = [], []
    for item in items:
        if type(item) is str and item in seps:
            parts.append(cur)
            cur = []
        else:
            cur.append(item)
    parts.append(cur)
    return parts


class Checker:
    def __init__(self, draws, report):
        self.draws, self.report = draws, report

    def is_draw_call(self, items, i):
        return is_id(items[i]) and i + 1 < len(items) and isinstance(items[i + 1], Group) \
            and items[i + 1].open == '(' and (items[i], argc(items[i + 1])) in self.draws

    def group(self, g):
        if g.open == '(':
            args = split(g.items, {','})
            if len(args) >= 2 and sum(1 for a in args if self.holds_draw(a)) >= 2:
                self.report(g.pos, 'two random draws in the arguments of one call')
            for a in args:
                self.segment(a)
        else:
            for s in split(g.items, {',', ';'}):
                self.segment(s)

    def holds_draw(self, items):
        for i, item in enumerate(items):
            if type(item) is Group:
                if item.draw and not item.lambda_body:
                    return True
            elif self.is_draw_call(items, i):
                return True
        return False

    def segment(self, items):
        for item in items:
            if type(item) is Group:
                self.group(item)
        for part in self.stretches(items):
            self.units(part)

    def stretches(self, items):
        """Cuts a statement or argument into stretches whose operands C++ leaves unordered."""
        out, cur = [], []
        n = len(items)
        i = 0
        while i < n:
            item = items[i]
            if type(item) is str:
                if item in ORDERED or item in ('else', 'do', 'return'):
                    out.append(cur)
                    cur = []
                elif item in CONTROL and i + 1 < n and isinstance(items[i + 1], Group):
                    out.append(cur)
                    out.append([items[i + 1]])
                    cur = []
                    i += 1
                else:
                    cur.append(item)
            elif item.body:
                out.append(cur)
                out.append([item])
                cur = []
            else:
                cur.append(item)
                nxt = items[i + 1] if i + 1 < n else None
                if item.open == '{' and not (type(nxt) is str and nxt in CONTINUES):
                    out.append(cur)
                    cur = []
            i += 1
        out.append(cur)
        return out

    def units(self, items):
        """Counts the operands that draw: postfix chains such as a.f(x)[i](y) or T{x}, whose parts run in order."""
        count, first = 0, None
        i, n = 0, len(items)
        while i < n:
            if not (isinstance(items[i], Group) or is_id(items[i])):
                i += 1
                continue
            start = i
            i += 1
            while i < n:
                t = items[i]
                if type(t) is Group:
                    i += 1
                elif t in ('.', '->', '::') and i + 1 < n and is_id(items[i + 1]):
                    i += 2
                else:
                    break
            drew = any((x.draw and not x.lambda_body) if type(x) is Group else self.is_draw_call(items, k)
                       for k, x in enumerate(items[start:i], start))
            if drew:
                count += 1
                if first is None:
                    first = next(x for x in items[start:i] if type(x) is Group)
        if count >= 2:
            self.report(first.pos, 'two random draws as operands of one expression')


def sources(paths):
    for p in paths:
        if os.path.isfile(p):
            yield p
            continue
        for d, subdirs, files in os.walk(p):
            subdirs[:] = sorted(s for s in subdirs if s not in ('build', '.git', 'fixtures'))
            for f in sorted(files):
                if f.endswith(('.cpp', '.h', '.cc', '.hpp', '.inc')):
                    yield os.path.join(d, f)


def check(job):
    path, draws = job
    src = Source(path)
    mark(src.root, draws)
    hits = []
    Checker(draws, lambda line, what: hits.append((path, line, what))).group(src.root)
    return hits


def scan(files):
    # Each file is parsed twice, on three processes: once for what the others need to know of it, once to check it
    # when it calls anything that draws.
    with multiprocessing.Pool(min(3, os.cpu_count() or 1)) as pool:
        summaries = pool.map(Summary, files, chunksize=16)
        resolver = Draws(summaries)
        jobs = [(s.path, draws) for s in summaries for draws in [resolver.names(s)] if draws]
        hits = [h for part in pool.map(check, jobs, chunksize=8) for h in part]
    return sorted(set(hits))


def self_test():
    fixture = 'tests/fixtures/random-args/cases.cpp'
    with open(fixture, encoding='utf-8') as fh:
        want = {i + 1 for i, line in enumerate(fh) if '// flagged' in line}
    got = {line for _, line, _ in scan([fixture])}
    if got != want:
        print('Random argument check: its own fixture fails:')
        for line in sorted(want - got):
            print(f'  {fixture}:{line}: not reported')
        for line in sorted(got - want):
            print(f'  {fixture}:{line}: reported but fine')
        return False
    return True


if not self_test():
    sys.exit(1)
args = sys.argv[1:]
tree = not args
if tree:
    args = [d for d in ('app', 'system', 'party', 'items', 'battle', 'spells', 'enemies', 'dungeon', 'events', 'town',
                        'menu', 'save', 'title', 'play', 'tools', 'tests', 'bench', 'fuzz')
            if os.path.isdir(d)]
hits = scan(list(sources(args)))
left = [h for h in hits if h[0] not in ALLOWED]
if left:
    print('Random draws in an unspecified order (draw into named locals, in order, first):')
    for f, line, what in left:
        print(f'{f}:{line}: {what}')
    sys.exit(1)
for f in sorted({h[0] for h in hits}):
    print(f'Random argument check: {f} allowed for now: {ALLOWED[f]}')
print('Random argument check: ok')
PY
