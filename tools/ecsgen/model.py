"""Reads the component, index and event-order declarations and builds the data model the emitters write out.

Everything that can be wrong in a declaration is reported as a DeclarationError that names the file and the
component (or index, or event) at fault, so that the build stops with a message a person can act on.
"""

from __future__ import annotations

import os
import re
import tomllib
from dataclasses import dataclass, field

CONTEXTS = ["App", "Audio", "Config", "Game", "GameState", "Input"]

CONTEXT_MEMBER = {"App": "app", "Audio": "audio", "Config": "config", "Game": "game",
                  "GameState": "gameState", "Input": "input"}


class DeclarationError(Exception):
    pass


def lower_first(s: str) -> str:
    return s[:1].lower() + s[1:]


def upper_first(s: str) -> str:
    return s[:1].upper() + s[1:]


# ---------------------------------------------------------------------------------------------------------------
# Field types

BUILTIN = {
    "int": "int32_t", "long": "int64_t", "uint": "uint32_t", "byte": "uint8_t", "float": "float",
    "double": "double", "bool": "bool", "string": "std::string",
}
ENGINE_VALUES = {name: (f"engine::{name}", "engine/Math.hpp") for name in
                 ("Vector2", "Vector2Int", "Vector3", "Vector3Int", "Vector4", "Quaternion", "Color", "Color32",
                  "Rect", "Bounds")}
ENGINE_VALUES["DateTime"] = ("engine::DateTime", "engine/DateTime.hpp")
ENGINE_VALUES["TimeSpan"] = ("engine::TimeSpan", "engine/TimeSpan.hpp")
STD_INCLUDES = {"std::string": "<string>", "std::vector": "<vector>", "std::set": "<set>", "std::map": "<map>",
                "std::shared_ptr": "<memory>", "std::function": "<functional>", "int32_t": "<cstdint>"}


@dataclass
class TypeDecl:
    name: str
    cpp: str
    include: str | None = None
    forward: str = "class"
    where: str = ""


@dataclass
class CppType:
    """A field type turned into C++: its spelling, what the declaring header needs, and how it is passed."""
    cpp: str
    by_value: bool  # cheap to copy: passed by value, else by const reference
    header_includes: set = field(default_factory=set)  # complete types needed where the field is declared
    source_includes: set = field(default_factory=set)  # headers worth including in generated .cpp files
    forwards: set = field(default_factory=set)  # (qualified name, kind) to forward-declare
    entity_contexts: set = field(default_factory=set)

    @property
    def param(self) -> str:
        return self.cpp if self.by_value else f"const {self.cpp}&"


class TypeResolver:
    def __init__(self, types: dict[str, TypeDecl]):
        self.types = types

    def resolve(self, text: str, where: str) -> CppType:
        t = text.strip()
        if not t:
            raise DeclarationError(f"{where}: empty field type")
        if t in BUILTIN:
            cpp = BUILTIN[t]
            inc = {STD_INCLUDES["std::string"]} if t == "string" else {"<cstdint>"}
            return CppType(cpp, t != "string", header_includes=inc)
        if t.endswith("[]"):
            inner = self.resolve(t[:-2], where)
            return self._wrap("std::vector", inner, [inner])
        for prefix, tmpl in (("list:", "std::vector"), ("set:", "std::set")):
            if t.startswith(prefix):
                inner = self.resolve(t[len(prefix):], where)
                return self._wrap(tmpl, inner, [inner])
        if t.startswith("map:"):
            parts = _split_top(t[4:], ",")
            if len(parts) != 2:
                raise DeclarationError(f"{where}: map type '{t}' needs exactly two types 'map:K,V'")
            k, v = (self.resolve(p, where) for p in parts)
            return self._wrap("std::map", None, [k, v])
        if t.startswith("ref:"):
            inner = self.resolve_named(t[4:], where, need_complete=False)
            out = CppType(f"std::shared_ptr<{inner.cpp}>", False, header_includes={"<memory>"} | inner.header_includes,
                          source_includes=set(inner.source_includes), forwards=set(inner.forwards),
                          entity_contexts=set(inner.entity_contexts))
            return out
        if t.startswith("ptr:"):
            inner = self.resolve_named(t[4:], where, need_complete=False)
            return CppType(f"{inner.cpp}*", True, header_includes=set(inner.header_includes),
                           source_includes=set(inner.source_includes), forwards=set(inner.forwards),
                           entity_contexts=set(inner.entity_contexts))
        if t.startswith("entity:"):
            ctx = t[7:]
            if ctx not in CONTEXTS:
                raise DeclarationError(f"{where}: unknown context in entity type '{t}'")
            return CppType(f"corvane::{ctx}Entity*", True, forwards={(f"corvane::{ctx}Entity", "class")},
                           entity_contexts={ctx})
        if t.startswith("entities:"):
            ctx = t[9:]
            if ctx not in CONTEXTS:
                raise DeclarationError(f"{where}: unknown context in entity list type '{t}'")
            return CppType(f"std::vector<corvane::{ctx}Entity*>", False, header_includes={"<vector>"},
                           forwards={(f"corvane::{ctx}Entity", "class")}, entity_contexts={ctx})
        if t.startswith("fn:"):
            m = re.fullmatch(r"fn:(.+?)\((.*)\)", t)
            if not m:
                raise DeclarationError(f"{where}: function type '{t}' must read 'fn:R(A,B)'")
            ret = "void" if m.group(1).strip() == "void" else None
            parts = [self.resolve(m.group(1), where)] if ret is None else []
            args = [self.resolve(a, where) for a in _split_top(m.group(2), ",")] if m.group(2).strip() else []
            sig = f"{ret or parts[0].cpp}({', '.join(a.cpp for a in args)})"
            out = CppType(f"std::function<{sig}>", False, header_includes={"<functional>"})
            for p in parts + args:
                _merge(out, p)
            return out
        return self.resolve_named(t, where, need_complete=True)

    def resolve_named(self, t: str, where: str, need_complete: bool) -> CppType:
        t = t.strip()
        if t in BUILTIN or t.endswith("[]") or ":" in t:
            return self.resolve(t, where)
        if t in self.types:
            d = self.types[t]
            if d.include:
                return CppType(d.cpp, False, header_includes={f'"{d.include}"'}, source_includes={f'"{d.include}"'})
            if need_complete:
                raise DeclarationError(
                    f"{where}: type '{t}' is used by value but its [type.{t}] table ({d.where}) gives no include")
            return CppType(d.cpp, False, forwards={(d.cpp, d.forward)})
        if t in ENGINE_VALUES:
            cpp, inc = ENGINE_VALUES[t]
            return CppType(cpp, False, header_includes={f'"{inc}"'}, source_includes={f'"{inc}"'})
        if re.fullmatch(r"(\w+)(::\w+)*", t) and not need_complete:
            # An undeclared interface or object used through a pointer: forward-declare it as the system's class.
            cpp = t if "::" in t else f"corvane::{t}"
            return CppType(cpp, False, forwards={(cpp, "class")})
        raise DeclarationError(f"{where}: unknown field type '{t}' (declare it in a [type.{t}] table)")

    def _wrap(self, tmpl: str, _inner, parts: list[CppType]) -> CppType:
        out = CppType(f"{tmpl}<{', '.join(p.cpp for p in parts)}>", False,
                      header_includes={STD_INCLUDES[tmpl]})
        for p in parts:
            _merge(out, p)
        return out


def _merge(out: CppType, p: CppType) -> None:
    out.header_includes |= p.header_includes
    out.source_includes |= p.source_includes
    out.forwards |= p.forwards
    out.entity_contexts |= p.entity_contexts


def _split_top(s: str, sep: str) -> list[str]:
    parts, depth, cur = [], 0, ""
    for ch in s:
        if ch in "<(":
            depth += 1
        elif ch in ">)":
            depth -= 1
        if ch == sep and depth == 0:
            parts.append(cur)
            cur = ""
        else:
            cur += ch
    parts.append(cur)
    return [p.strip() for p in parts]


# ---------------------------------------------------------------------------------------------------------------
# Model

@dataclass
class Field:
    name: str
    type_text: str
    ctype: CppType

    @property
    def param_name(self) -> str:
        return "new" + upper_first(self.name)

    @property
    def arg_name(self) -> str:
        return lower_first(self.name)


@dataclass
class Event:
    context: str
    component: "Component"
    target: str  # any | self
    on: str  # added | removed
    name: str = ""
    shape: str = ""
    listener: "Component | None" = None

    @property
    def system(self) -> str:
        return self.name + "EventSystem"

    @property
    def interface(self) -> str:
        return "I" + self.name + "Listener"

    @property
    def method(self) -> str:
        if self.component.shared:
            base = self.name[len(self.context):] if self.name.startswith(self.context) else self.name
            return "On" + base
        return "On" + self.name

    @property
    def passes_fields(self) -> bool:
        return self.on == "added" and bool(self.component.fields)


@dataclass
class Component:
    name: str
    context: str
    cls: str  # qualified C++ class, "Qor::OccupationComponent"
    fields: list[Field]
    unique: bool = False
    prefix: str = "is"
    events: list[Event] = field(default_factory=list)
    getter: str | None = None
    shared: bool = False
    source: str = ""
    listener_of: Event | None = None
    index: int = -1

    @property
    def kind(self) -> str:
        if self.listener_of is not None:
            return "listener"
        return "value" if self.fields else "flag"

    @property
    def member(self) -> str:
        return lower_first(self.name)

    @property
    def namespace(self) -> str:
        return self.cls.rpartition("::")[0]

    @property
    def short_class(self) -> str:
        return self.cls.rpartition("::")[2]

    @property
    def dotted_class(self) -> str:
        return self.cls.replace("::", ".")

    @property
    def cpp_class(self) -> str:
        """Fully qualified C++ spelling (global-namespace classes live in `corvane`)."""
        return self.cls if self.namespace else f"corvane::{self.cls}"

    @property
    def flag_member(self) -> str:
        return self.prefix + self.name

    @property
    def shared_instance(self) -> str:
        return self.member + "Component"


@dataclass
class Index:
    name: str
    context: str
    kind: str
    component: Component
    key: str | None
    fold: list[tuple[str, int, int | None]]
    none: list[Component]
    lookup: str | None
    lookup_args: list[str]
    cls: str | None
    source: str
    row: int

    @property
    def key_fields(self) -> list[Field]:
        byname = {f.name: f for f in self.component.fields}
        names = [self.key] if self.key else [f[0] for f in self.fold]
        return [byname[n] for n in names]


@dataclass
class ContextModel:
    name: str
    components: list[Component] = field(default_factory=list)
    cleanup: list[tuple[Component, str]] = field(default_factory=list)
    events: list[Event] = field(default_factory=list)  # in feature order
    order_source: str = ""
    cleanup_source: str = ""

    def by_name(self) -> dict[str, Component]:
        return {c.name: c for c in self.components}

    @property
    def member(self) -> str:
        return CONTEXT_MEMBER[self.name]


@dataclass
class Model:
    contexts: dict[str, ContextModel]
    indices: list[Index]
    types: dict[str, TypeDecl]

    def all_events(self) -> list[Event]:
        return [e for c in CONTEXTS if c in self.contexts for e in self.contexts[c].events]


# ---------------------------------------------------------------------------------------------------------------
# Loading

COMPONENT_KEYS = {"class", "unique", "prefix", "fields", "events", "getter", "contexts"}
FILE_KEYS = {"context", "order", "cleanup", "component", "type", "index"}
INDEX_KEYS = {"name", "context", "kind", "component", "key", "fold", "none", "lookup", "class"}
TYPE_KEYS = {"cpp", "include", "forward"}


def component_name_of(cls: str) -> str:
    short = cls.replace("::", "")
    return short[: -len("Component")] if short.endswith("Component") and short != "Component" else short


def event_name(ctx: str, comp: Component, target: str, on: str) -> str:
    ns = comp.namespace
    if comp.shared:
        base = ctx + comp.name
    elif target == "any":
        if ns:
            flat = ns.replace("::", "")
            base = flat + "Any" + comp.name[len(flat):]
        else:
            base = "Any" + comp.name
    else:
        base = comp.name
    return base + ("Removed" if on == "removed" else "")


def event_shape(comp: Component, target: str, on: str) -> str:
    if comp.shared and comp.name == "Destroyed" and target == "self" and on == "added":
        return "destroyed"
    return {("any", "added"): "any", ("any", "removed"): "any removed", ("self", "added"): "self",
            ("self", "removed"): "self removed"}[(target, on)]


def load(decl_dir: str, files: list[str] | None = None) -> Model:
    paths = files or sorted(os.path.join(decl_dir, f) for f in os.listdir(decl_dir) if f.endswith(".toml"))
    docs = []
    for p in paths:
        try:
            with open(p, "rb") as fh:
                docs.append((os.path.basename(p), tomllib.load(fh)))
        except tomllib.TOMLDecodeError as ex:
            raise DeclarationError(f"{os.path.basename(p)}: not valid TOML: {ex}") from None

    types: dict[str, TypeDecl] = {}
    for fname, doc in docs:
        for tname, t in doc.get("type", {}).items():
            where = f"{fname} [type.{tname}]"
            extra = set(t) - TYPE_KEYS
            if extra:
                raise DeclarationError(f"{where}: unknown keys {sorted(extra)}")
            d = TypeDecl(tname, t.get("cpp", f"corvane::{tname}"), t.get("include"), t.get("forward", "class"), where)
            if d.forward not in ("class", "struct"):
                raise DeclarationError(f"{where}: forward must be 'class' or 'struct'")
            if tname in types and (types[tname].cpp, types[tname].include, types[tname].forward) != (
                    d.cpp, d.include, d.forward):
                raise DeclarationError(f"{where}: declared differently in {types[tname].where}")
            types.setdefault(tname, d)
    resolver = TypeResolver(types)

    raw: dict[str, dict[str, tuple[str, dict, bool]]] = {c: {} for c in CONTEXTS}
    orders: dict[str, tuple[str, list]] = {}
    cleanups: dict[str, tuple[str, list]] = {}
    index_docs: list[tuple[str, dict]] = []
    event_orders: dict[str, tuple[str, list]] = {}

    for fname, doc in docs:
        if fname == "events.toml":
            for ctx, t in doc.items():
                if ctx not in CONTEXTS:
                    raise DeclarationError(f"{fname}: unknown context table [{ctx}]")
                if set(t) != {"order"}:
                    raise DeclarationError(f"{fname} [{ctx}]: only 'order' is allowed")
                event_orders[ctx] = (fname, list(t["order"]))
            continue
        extra = set(doc) - FILE_KEYS
        if extra:
            raise DeclarationError(f"{fname}: unknown top-level keys {sorted(extra)}")
        for i in doc.get("index", []):
            index_docs.append((fname, i))
        ctx = doc.get("context")
        comps = doc.get("component", {})
        if ctx is None:
            if "order" in doc or "cleanup" in doc:
                raise DeclarationError(f"{fname}: 'order' and 'cleanup' need a 'context'")
            for name, c in comps.items():
                if "contexts" not in c:
                    raise DeclarationError(f"{fname} [component.{name}]: a file without 'context' must give "
                                           f"'contexts' for every component")
                for cx in c["contexts"]:
                    if cx not in CONTEXTS:
                        raise DeclarationError(f"{fname} [component.{name}]: unknown context '{cx}'")
                    if name in raw[cx]:
                        raise DeclarationError(f"{fname} [component.{name}]: {cx} already declares it in "
                                               f"{raw[cx][name][0]}")
                    raw[cx][name] = (fname, c, True)
            continue
        if ctx not in CONTEXTS:
            raise DeclarationError(f"{fname}: unknown context '{ctx}' (one of {', '.join(CONTEXTS)})")
        for key, store in (("order", orders), ("cleanup", cleanups)):
            if key in doc:
                if ctx in store:
                    raise DeclarationError(f"{fname}: the {ctx} context's '{key}' already stands in {store[ctx][0]}")
                store[ctx] = (fname, list(doc[key]))
        for name, c in comps.items():
            if "contexts" in c:
                raise DeclarationError(f"{fname} [component.{name}]: 'contexts' belongs in a file without 'context'")
            if name in raw[ctx]:
                raise DeclarationError(f"{fname} [component.{name}]: {ctx} already declares it in {raw[ctx][name][0]}")
            raw[ctx][name] = (fname, c, False)

    contexts: dict[str, ContextModel] = {}
    for ctx in CONTEXTS:
        if not raw[ctx] and ctx not in orders:
            continue
        contexts[ctx] = _build_context(ctx, raw[ctx], orders.get(ctx), cleanups.get(ctx),
                                       event_orders.get(ctx), resolver)
    for ctx in event_orders:
        if ctx not in contexts:
            raise DeclarationError(f"events.toml [{ctx}]: the context declares no components")
    indices = _build_indices(index_docs, contexts)
    return Model(contexts, indices, types)


def _build_context(ctx, raw, order, cleanup, event_order, resolver) -> ContextModel:
    cm = ContextModel(ctx)
    declared: dict[str, Component] = {}
    for name, (fname, c, shared) in raw.items():
        where = f"{fname} [component.{name}]"
        extra = set(c) - COMPONENT_KEYS
        if extra:
            raise DeclarationError(f"{where}: unknown keys {sorted(extra)}")
        cls = c.get("class", f"{name}Component")
        if not re.fullmatch(r"(\w+::)*\w+", cls):
            raise DeclarationError(f"{where}: bad class '{cls}'")
        if component_name_of(cls) != name:
            raise DeclarationError(f"{where}: class '{cls}' gives the component name '{component_name_of(cls)}', "
                                   f"not '{name}'")
        if name.endswith("Listener"):
            raise DeclarationError(f"{where}: listener components are derived from events, not declared")
        fields = []
        for f in c.get("fields", []):
            if not (isinstance(f, list) and len(f) == 2 and all(isinstance(x, str) for x in f)):
                raise DeclarationError(f"{where}: each field is [name, type], got {f!r}")
            if not re.fullmatch(r"[A-Za-z_]\w*", f[0]):
                raise DeclarationError(f"{where}: bad field name '{f[0]}'")
            if any(x.name == f[0] for x in fields):
                raise DeclarationError(f"{where}: field '{f[0]}' declared twice")
            fields.append(Field(f[0], f[1], resolver.resolve(f[1], f"{where} field {f[0]}")))
        prefix = c.get("prefix", "is")
        if prefix not in ("is", "has", "do", "are"):
            raise DeclarationError(f"{where}: prefix '{prefix}' is not one of is, has, do, are")
        if prefix != "is" and fields:
            raise DeclarationError(f"{where}: a prefix belongs to flag components only")
        getter = c.get("getter")
        if getter is not None and (ctx != "Config" or [f.name for f in fields] != ["value"]):
            raise DeclarationError(f"{where}: 'getter' is for Config components with the one field 'value'")
        comp = Component(name, ctx, cls, fields, bool(c.get("unique", False)), prefix, getter=getter,
                         shared=shared, source=fname)
        if comp.unique and shared:
            raise DeclarationError(f"{where}: a shared component cannot be unique")
        for ev in c.get("events", []):
            if set(ev) - {"target", "on"} or ev.get("target") not in ("any", "self") or \
                    ev.get("on", "added") not in ("added", "removed"):
                raise DeclarationError(f"{where}: an event is {{ target = \"any\"|\"self\", on = \"added\"|\"removed\" "
                                       f"}}, got {ev!r}")
            e = Event(ctx, comp, ev["target"], ev.get("on", "added"))
            e.name = event_name(ctx, comp, e.target, e.on)
            e.shape = event_shape(comp, e.target, e.on)
            if any(x.name == e.name for x in comp.events):
                raise DeclarationError(f"{where}: event {e.name} declared twice")
            comp.events.append(e)
        declared[name] = comp

    # Listener components: one per event.
    listeners: dict[str, Component] = {}
    for comp in declared.values():
        for e in comp.events:
            lname = e.name + "Listener"
            if lname in listeners or lname in declared:
                raise DeclarationError(f"{comp.source} [component.{comp.name}]: listener component {lname} is "
                                       f"produced twice in the {ctx} context")
            lc = Component(lname, ctx, lname + "Component",
                           [Field("value", f"ref:list:ptr:{e.interface}",
                                  CppType(f"std::shared_ptr<std::vector<corvane::{e.interface}*>>", False,
                                          header_includes={"<vector>", "<memory>"},
                                          forwards={(f"corvane::{e.interface}", "class")}))],
                           source=comp.source, listener_of=e)
            e.listener = lc
            listeners[lname] = lc

    if order is None:
        raise DeclarationError(f"{ctx}: no file gives the context's 'order' (files: "
                               f"{', '.join(sorted({c.source for c in declared.values()}))})")
    ofile, names = order
    cm.order_source = ofile
    seen = set()
    for i, n in enumerate(names):
        if not isinstance(n, str):
            raise DeclarationError(f"{ofile}: {ctx} order entry {i} is not a name")
        if n in seen:
            raise DeclarationError(f"{ofile}: {ctx} order names '{n}' twice (again at index {i})")
        seen.add(n)
        comp = declared.get(n) or listeners.get(n)
        if comp is None:
            hint = " (listener components come from an event of their component)" if n.endswith("Listener") else ""
            raise DeclarationError(f"{ofile}: {ctx} order names '{n}' at index {i}, which no declaration "
                                   f"produces{hint}")
        comp.index = i
        cm.components.append(comp)
    for n, comp in list(declared.items()) + list(listeners.items()):
        if n not in seen:
            what = f"the listener of event {comp.listener_of.name}" if comp.listener_of else "declared"
            raise DeclarationError(f"{comp.source} [component.{comp.listener_of.component.name if comp.listener_of else n}]"
                                   f": {ctx} component '{n}' ({what}) is missing from the order in {ofile}")

    if cleanup is not None:
        cfile, entries = cleanup
        cm.cleanup_source = cfile
        seen = set()
        for ent in entries:
            if not (isinstance(ent, list) and len(ent) == 2):
                raise DeclarationError(f"{cfile}: {ctx} cleanup entries are [component, mode], got {ent!r}")
            n, mode = ent
            comp = declared.get(n)
            if comp is None:
                raise DeclarationError(f"{cfile}: {ctx} cleanup names '{n}', which the context does not declare")
            if mode not in ("remove", "destroy"):
                raise DeclarationError(f"{cfile}: {ctx} cleanup of '{n}': mode '{mode}' is not remove or destroy")
            if mode == "remove" and comp.kind != "flag":
                raise DeclarationError(f"{cfile}: {ctx} cleanup of '{n}': only a flag can be removed at cleanup")
            if n in seen:
                raise DeclarationError(f"{cfile}: {ctx} cleanup names '{n}' twice")
            seen.add(n)
            cm.cleanup.append((comp, mode))

    # Event order.
    produced = {e.system: e for c in cm.components for e in (c.events if c.listener_of is None else [])}
    if event_order is None:
        if produced:
            raise DeclarationError(f"events.toml: no [{ctx}] order, but the {ctx} declarations produce "
                                   f"{len(produced)} events ({', '.join(sorted(produced)[:3])}, ...)")
    else:
        efile, enames = event_order
        seen = set()
        for n in enames:
            if n in seen:
                raise DeclarationError(f"{efile} [{ctx}]: '{n}' stands twice")
            seen.add(n)
            if n not in produced:
                raise DeclarationError(f"{efile} [{ctx}]: '{n}' is not produced by any {ctx} component's events")
            cm.events.append(produced[n])
        for n, e in produced.items():
            if n not in seen:
                raise DeclarationError(f"{e.component.source} [component.{e.component.name}]: event system {n} is "
                                       f"missing from {efile} [{ctx}]")
    return cm


def _build_indices(index_docs, contexts) -> list[Index]:
    out = []
    for row, (fname, d) in enumerate(index_docs, start=1):
        where = f"{fname} index #{row} ({d.get('name', '?')})"
        extra = set(d) - INDEX_KEYS
        if extra:
            raise DeclarationError(f"{where}: unknown keys {sorted(extra)}")
        for k in ("name", "context", "kind", "component"):
            if k not in d:
                raise DeclarationError(f"{where}: '{k}' is required")
        ctx = d["context"]
        if ctx not in contexts:
            raise DeclarationError(f"{where}: unknown context '{ctx}'")
        comps = contexts[ctx].by_name()
        comp = comps.get(d["component"])
        if comp is None or comp.kind == "listener":
            raise DeclarationError(f"{where}: the {ctx} context has no component '{d['component']}'")
        if d["kind"] not in ("primary", "plain"):
            raise DeclarationError(f"{where}: kind must be 'primary' or 'plain'")
        key, fold = d.get("key"), d.get("fold")
        if (key is None) == (fold is None):
            raise DeclarationError(f"{where}: give exactly one of 'key' and 'fold'")
        fnames = {f.name: f for f in comp.fields}
        folds = []
        if key is not None and key not in fnames:
            raise DeclarationError(f"{where}: component {comp.name} has no field '{key}'")
        for f in fold or []:
            if not (isinstance(f, list) and len(f) in (2, 3) and isinstance(f[0], str)
                    and all(isinstance(x, int) for x in f[1:])):
                raise DeclarationError(f"{where}: fold entries are [field, factor] or [field, factor, limit]")
            if f[0] not in fnames:
                raise DeclarationError(f"{where}: component {comp.name} has no field '{f[0]}'")
            folds.append((f[0], f[1], f[2] if len(f) == 3 else None))
        none = []
        for n in d.get("none", []):
            if n not in comps:
                raise DeclarationError(f"{where}: none-of names unknown component '{n}'")
            none.append(comps[n])
        lookup = d.get("lookup")
        lname, largs = None, []
        if lookup is not None:
            if "name" not in lookup or set(lookup) - {"name", "args"}:
                raise DeclarationError(f"{where}: lookup is {{ name = ..., args = [...] }}")
            lname = lookup["name"]
            want = {f.name for f in (folds and [fnames[x[0]] for x in folds] or [fnames[key]])}
            largs = list(lookup.get("args", [key] if key else [x[0] for x in folds]))
            if set(largs) != want or len(largs) != len(want):
                raise DeclarationError(f"{where}: lookup args {largs} must name the key fields {sorted(want)}")
            prefix = "GetEntityWith" if d["kind"] == "primary" else "GetEntitiesWith"
            if not lname.startswith(prefix):
                raise DeclarationError(f"{where}: a {d['kind']} index's lookup is named {prefix}...")
        cls = d.get("class")
        if fold and not cls:
            raise DeclarationError(f"{where}: a folded key needs the index 'class'")
        out.append(Index(d["name"], ctx, d["kind"], comp, key, folds, none, lname, largs, cls, fname, row))
    names = {}
    for ix in out:
        k = (ix.context, ix.name)
        if k in names:
            raise DeclarationError(f"{ix.source} index #{ix.row}: {ix.context} registers '{ix.name}' twice "
                                   f"(first at #{names[k]})")
        names[k] = ix.row
    return out
