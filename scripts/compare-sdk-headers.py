#!/usr/bin/env python3
"""Compares the stand-in's SDK-named headers (host/include/*.h) with the simulator's real
Windows SDK headers, declaration by declaration.

Both header sets are parsed by clang for 32-bit Windows (MinGW's headers); every declaration
the stand-in's headers make (functions, methods, constructors, fields, typedefs, records,
enumerators, constants, macros) is looked up in the real headers under the same qualified name
and compared: type (with const-ness), virtual-ness, default arguments, record kind and bases,
macro value. A declaration the real headers lack is reported too. The names the module, the
runner, the tests, the benchmarks and the fuzz targets use are marked with '*'.

usage: scripts/compare-sdk-headers.py [REAL_SDK_INCLUDE_DIR]   (run from the repository root;
       default ../shared/orbiter-sdk/include). Exits 1 when anything differs.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.getcwd()
OURS = os.path.join(ROOT, "host", "include")
USERS = ["vardon", "sim", "tests", "bench", "fuzz"]
# Standard headers read before windows.h makes min and max macros, which break them.
PRELUDE = ["limits", "cmath", "fstream", "iostream", "string", "vector", "algorithm"]


def mingw_cxx_includes():
    base = "/usr/lib/gcc/i686-w64-mingw32"
    versions = sorted(os.listdir(base)) if os.path.isdir(base) else []
    if not versions:
        sys.exit("compare-sdk-headers: MinGW's C++ headers not found (g++-mingw-w64-i686)")
    inc = os.path.join(base, versions[-1], "include", "c++")
    return ["-isystem", inc, "-isystem", os.path.join(inc, "i686-w64-mingw32")]


def real_include_tree(real, tmp):
    """The real headers as the SDK's compiler sees them: lua\\x.h found, min/max macros."""
    d = os.path.join(tmp, "real")
    os.makedirs(os.path.join(d, "lua"))
    for f in os.listdir(real):
        p = os.path.join(real, f)
        if f.endswith(".h"):
            shutil.copy(p, d)
    lua = os.path.join(real, "Lua")
    if os.path.isdir(lua):
        for f in os.listdir(lua):
            shutil.copy(os.path.join(lua, f), os.path.join(d, "lua"))
    with open(os.path.join(d, "windows.h"), "w") as w:
        w.write("#include_next <windows.h>\n"
                "#ifndef min\n#define min(a, b) (((a) < (b)) ? (a) : (b))\n#endif\n"
                "#ifndef max\n#define max(a, b) (((a) > (b)) ? (a) : (b))\n#endif\n")
    return d


def clang(inc, tmp, extra):
    tu = os.path.join(tmp, "tu.cpp")
    with open(tu, "w") as f:
        f.write("".join("#include <%s>\n" % h for h in PRELUDE))
        f.write('#include "Orbitersdk.h"\n')
    cmd = (["clang++", "--target=i686-w64-mingw32", "-std=c++17", "-fsyntax-only",
            "-fms-extensions", "-ferror-limit=0", "-Wno-everything"] + mingw_cxx_includes()
           + ["-I" + inc, tu] + extra)
    return subprocess.run(cmd, capture_output=True, text=True).stdout


def literal(e):
    """A default argument's or constant's value, as plain text."""
    kind = e.get("kind", "")
    if not kind.endswith(("Expr", "Literal", "Operator")):
        return None
    if kind in ("IntegerLiteral", "FloatingLiteral", "CXXBoolLiteralExpr"):
        v = str(e.get("value"))
        return "0" if v in ("0", "0.0", "False", "false") and kind != "FloatingLiteral" else v
    if kind == "ConstantExpr" and "value" in e:
        return str(e["value"])
    if kind in ("CXXNullPtrLiteralExpr", "GNUNullExpr"):
        return "0"
    if kind == "UnaryOperator" and e.get("opcode") == "-":
        return "-" + (literal(e["inner"][0]) or "?")
    for c in e.get("inner", []):
        v = literal(c)
        if v is not None:
            return v
    return "?"


def float_text(v):
    try:
        return repr(float(v))
    except ValueError:
        return v


class Collector:
    def __init__(self, root):
        self.root = os.path.realpath(root)
        self.file = None
        self.decls = {}

    def mine(self):
        return (self.file is not None and os.path.dirname(os.path.realpath(self.file))
                == self.root)

    def track(self, node):
        for key in ("loc", "range"):
            part = node.get(key)
            if not part:
                continue
            for loc in ([part] if key == "loc" else [part.get("begin", {}), part.get("end", {})]):
                for l in (loc, loc.get("spellingLoc", {}), loc.get("expansionLoc", {})):
                    if "file" in l:
                        self.file = l["file"]

    def add(self, key, text):
        self.decls.setdefault(key, []).append(text)

    def children(self, inner, scope, access="public"):
        # "typedef struct { ... } NAME;": the record is named by its typedef.
        named = {}
        for c in inner:
            if c.get("kind") == "TypedefDecl":
                for t in c.get("inner", []):
                    for d in [t] + t.get("inner", []):
                        if "decl" in d:
                            named[d["decl"].get("id")] = c["name"]
        for c in inner:
            if c.get("kind") == "AccessSpecDecl":
                access = c.get("access", access)
                self.track(c)
                continue
            if access == "private":
                self.track(c)
                for g in c.get("inner", []):
                    self.skip(g)
                continue
            if c.get("id") in named and not c.get("name"):
                c["name"] = named[c["id"]]
                c["typedefName"] = True
            if c.get("kind") == "TypedefDecl" and c["name"] in named.values() and any(
                    d.get("name") == c["name"] and d.get("typedefName") for d in inner):
                self.track(c)
                continue
            self.walk(c, scope)

    def skip(self, node):
        self.track(node)
        for c in node.get("inner", []):
            self.skip(c)

    def walk(self, node, scope):
        self.track(node)
        kind = node.get("kind", "")
        name = node.get("name")
        here = (self.mine() and not node.get("isImplicit") and node.get("access") != "private")
        inner = node.get("inner", [])
        if kind in ("NamespaceDecl", "LinkageSpecDecl"):
            sub = scope + [name] if name else scope
            self.children(inner, sub)
            return
        if kind in ("CXXRecordDecl", "RecordDecl") and name and here:
            q = "::".join(scope + [name])
            if node.get("completeDefinition"):
                bases = ",".join(b["type"]["qualType"] for b in node.get("bases", []))
                self.add(q, "%s %s%s" % (node.get("tagUsed"), q, (" : " + bases) if bases else ""))
            self.children(inner, scope + [name],
                          "private" if node.get("tagUsed") == "class" else "public")
            return
        if kind in ("CXXRecordDecl", "RecordDecl"):
            # An anonymous union or struct: its members belong to the enclosing scope.
            self.children(inner, scope)
            return
        if kind == "EnumDecl":
            q = scope + ([name] if name else [])
            val = "-1"
            for c in inner:
                self.track(c)
                if c.get("kind") == "EnumConstantDecl":
                    val = str(int(val) + 1) if re.match(r"-?\d+$", val) else "?"
                    for e in c.get("inner", []):
                        val = literal(e) or val
                if c.get("kind") == "EnumConstantDecl" and self.mine():
                    # Unscoped enumerators also live in the enclosing scope.
                    self.add("::".join(scope + [c["name"]]), "enumerator " + c["name"] + " " + val)
            if name and here:
                self.add("::".join(q), "enum " + "::".join(q))
            return
        if not here or not name:
            self.children(inner, scope)
            return
        q = "::".join(scope + [name])
        if kind in ("FunctionDecl", "CXXMethodDecl", "CXXConstructorDecl", "CXXDestructorDecl"):
            flags = []
            if node.get("virtual"):
                flags.append("virtual")
            if node.get("explicit"):
                flags.append("explicit")
            params = []
            for c in inner:
                self.track(c)
                if c.get("kind") == "ParmVarDecl":
                    d = ""
                    if c.get("init"):
                        d = " = " + next(v for v in map(literal, c["inner"] + [{"kind": "Expr"}]) if v)
                    params.append(c["type"]["qualType"] + d)
            t = node["type"]["qualType"]
            self.add(q, "%s%s [%s]" % (" ".join(flags) + " " if flags else "", t, "; ".join(params)))
        elif kind == "FieldDecl":
            self.add(q, "field " + node["type"]["qualType"])
        elif kind in ("TypedefDecl", "TypeAliasDecl"):
            self.add(q, "typedef " + node["type"]["qualType"])
        elif kind == "VarDecl":
            val = ""
            for e in inner:
                v = literal(e)
                if v is not None:
                    val = " = " + float_text(v)
            self.add(q, "var " + node["type"]["qualType"] + val)


def declarations(inc, tmp):
    ast = json.loads(clang(inc, tmp, ["-Xclang", "-ast-dump=json"]))
    c = Collector(inc)
    c.children(ast.get("inner", []), [])
    return c.decls


def macros(inc, tmp, own_files):
    """Macros defined in the given header folder: name -> value without blanks."""
    out = clang(inc, tmp, ["-E", "-dD"])
    found = {}
    current = None
    for line in out.splitlines():
        m = re.match(r'# \d+ "([^"]+)"', line)
        if m:
            current = os.path.realpath(os.path.join(tmp, m.group(1)))
            continue
        m = re.match(r"#define (\w+)(\([^)]*\))?\s*(.*)", line)
        if m and current and os.path.dirname(current) == os.path.realpath(inc):
            if own_files is None or os.path.basename(current) in own_files:
                found[m.group(1)] = re.sub(r"[\s()]", "", (m.group(2) or "") + m.group(3))
    return found


def used_names():
    names = set()
    for top in USERS:
        for d, _, files in os.walk(os.path.join(ROOT, top)):
            for f in files:
                if f.endswith((".cpp", ".h")):
                    with open(os.path.join(d, f), errors="replace") as s:
                        names.update(re.findall(r"[A-Za-z_]\w*", s.read()))
    return names


def main():
    real = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "..", "shared",
                                                             "orbiter-sdk", "include")
    if not os.path.isfile(os.path.join(real, "OrbiterAPI.h")):
        sys.exit("compare-sdk-headers: no OrbiterAPI.h in %s" % real)
    tmp = tempfile.mkdtemp()
    try:
        rinc = real_include_tree(real, tmp)
        ours = declarations(OURS, tmp)
        theirs = declarations(rinc, tmp)
        own = {f for f in os.listdir(OURS) if f.endswith(".h")}
        our_macros = macros(OURS, tmp, own)
        real_macros = macros(rinc, tmp, None)
    finally:
        shutil.rmtree(tmp)
    used = used_names()
    # Guards of the header files are the headers' own business.
    guards = {m for m in our_macros if m.endswith("_H")}
    differ = 0
    compared = 0
    for q in sorted(ours):
        base = q.split("::")[-1]
        mark = "*" if base in used else " "
        compared += 1
        mine = sorted(set(ours[q]))
        if q not in theirs:
            print("%s only ours   %s: %s" % (mark, q, " | ".join(mine)))
            differ += 1
            continue
        real_set = set(theirs[q])
        missing = [d for d in mine if d not in real_set]
        if missing:
            differ += 1
            print("%s differs     %s:" % (mark, q))
            for d in missing:
                print("      ours: " + d)
            for d in sorted(real_set):
                print("      real: " + d)
    for m in sorted(set(our_macros) - guards):
        compared += 1
        mark = "*" if m in used else " "
        if m not in real_macros:
            print("%s only ours   #define %s %s" % (mark, m, our_macros[m]))
            differ += 1
        elif our_macros[m] != real_macros[m]:
            print("%s differs     #define %s: ours %s, real %s" % (mark, m, our_macros[m],
                                                                  real_macros[m]))
            differ += 1
    print("compare-sdk-headers: %d of %d declarations differ from the real SDK's" % (differ,
                                                                                    compared))
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
