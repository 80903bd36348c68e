"""The numbers the data model must have: component counts per kind, fixed indices, cleanup orders, event counts
and the entity-index registrations. A declaration that drifts from them fails the build with a message naming it.
"""

from __future__ import annotations

from collections import Counter

from model import DeclarationError, Model

# Per context: total components, flags / values / listeners, unique flags / unique values, fixed indices.
EXPECTED_CONTEXTS = {
    "Game": dict(total=301, flag=60, value=137, listener=104, unique_flag=26, unique_value=59,
                 indices={"Destroyed": 99, "Camera": 53, "WebViewPopupUrl": 300}),
    "App": dict(total=68, flag=17, value=31, listener=20, unique_flag=12, unique_value=21, indices={"Destroyed": 36}),
    "GameState": dict(total=25, flag=7, value=9, listener=9, unique_flag=6, unique_value=8, indices={"Destroyed": 6}),
    "Input": dict(total=5, flag=3, value=1, listener=1, unique_flag=1, unique_value=0, indices={"Destroyed": 0}),
    "Audio": dict(total=26, flag=7, value=11, listener=8, unique_flag=6, unique_value=4, indices={"Destroyed": 13}),
    "Config": dict(total=24, flag=1, value=21, listener=2, unique_flag=0, unique_value=19,
                   indices={"Destroyed": 7, "QorConfig": 20, "ThemeConfig": 22}),
}

EXPECTED_CLEANUP = {
    "Game": [("IdleAreaCollect", "remove"), ("StartFlyingParticles", "destroy"), ("IdleOpenWorld", "destroy"),
             ("IdleGainExperience", "destroy"), ("IdleStructureUpgrade", "remove"), ("SkinInitializing", "remove"),
             ("ChallengeUnlock", "remove"), ("Destroyed", "destroy"), ("IdleBuyStructureUpgrade", "remove"),
             ("IdleCloseWorld", "destroy"), ("IdleStructureCollect", "remove")],
    "App": [("NotificationClicked", "destroy"), ("TapticSelectionFeedback", "destroy"), ("Destroyed", "destroy"),
            ("NotificationReceived", "destroy"), ("TapticNotificationFeedback", "destroy"),
            ("TapticImpactFeedback", "destroy")],
    "GameState": [("Destroyed", "destroy"), ("StartRound", "destroy")],
    "Input": [("QorAdsNotAvailableInput", "destroy"), ("InitializeLevelProvider", "destroy"), ("Destroyed", "destroy")],
    "Audio": [("DownBeat", "destroy"), ("UpBeat", "destroy"), ("Destroyed", "destroy"), ("OffBeat", "destroy"),
              ("OnBeat", "destroy"), ("Audio", "destroy"), ("BeatPattern", "destroy")],
    "Config": [("Destroyed", "destroy")],
}

EXPECTED_EVENTS = dict(total=144, shapes={"any": 72, "any removed": 20, "self": 32, "self removed": 14,
                                          "destroyed": 6},
                       per_context={"App": 20, "Config": 2, "Input": 1, "GameState": 9, "Audio": 8, "Game": 104})

# (context, name, kind, component) in registration order.
EXPECTED_INDICES = [
    ("Game", "AreaPrimaryEntityIndex", "primary", "IdleArea"),
    ("Game", "BuildingEntityIndex", "plain", "IdleBuilding"),
    ("Game", "BuildingPrimaryEntityIndex", "primary", "IdleBuilding"),
    ("Game", "ChallengeLevel", "plain", "ChallengeLevel"),
    ("Game", "ChallengeLevelPrimaryEntityIndex", "primary", "ChallengeLevel"),
    ("Game", "DecorationEntityIndex", "plain", "IdleDecoration"),
    ("Game", "DecorationPrimaryEntityIndex", "primary", "IdleDecoration"),
    ("App", "Game", "primary", "Game"),
    ("Game", "GameTag", "plain", "GameTag"),
    ("GameState", "GameTag", "plain", "GameTag"),
    ("Input", "GameTag", "plain", "GameTag"),
    ("Config", "GameTag", "plain", "GameTag"),
    ("Audio", "GameTag", "plain", "GameTag"),
    ("Game", "IdleArea", "plain", "IdleArea"),
    ("Game", "IdleIsland", "primary", "IdleIsland"),
    ("Game", "IslandUpgradeEntityIndex", "plain", "IdleIslandUpgrade"),
    ("Game", "IslandUpgradePrimaryEntityIndex", "primary", "IdleIslandUpgrade"),
    ("App", "ModalStack", "primary", "ModalStack"),
    ("Game", "ObjectPool", "primary", "ObjectPool"),
    ("Game", "SkinCost", "primary", "SkinCost"),
    ("Game", "SkinId", "primary", "SkinId"),
    ("Game", "SkinPreviousSelected", "primary", "SkinPreviousSelected"),
    ("Game", "SkinSelected", "primary", "SkinSelected"),
    ("Game", "TargetFlyingParticles", "plain", "TargetFlyingParticles"),
    ("Game", "QorFinishSign", "primary", "QorFinishSign"),
    ("Game", "QorGridCell", "primary", "QorGridCell"),
    ("App", "Theme", "primary", "Theme"),
    ("Game", "UnseenThemes", "primary", "UnseenThemes"),
]

EXPECTED_LOOKUP_COUNT = 24

FULL = dict(contexts=EXPECTED_CONTEXTS, cleanup=EXPECTED_CLEANUP, events=EXPECTED_EVENTS, indices=EXPECTED_INDICES,
            lookups=EXPECTED_LOOKUP_COUNT, require_all_contexts=True)


def member_counts(model: Model) -> dict[str, tuple[int, int, int]]:
    """Entity, context and matcher member counts per context (5 per value, 2 per flag, 7 per listener...)."""
    out = {}
    for name, cm in model.contexts.items():
        kinds = Counter(c.kind for c in cm.components)
        uv = sum(1 for c in cm.components if c.unique and c.kind == "value")
        uf = sum(1 for c in cm.components if c.unique and c.kind == "flag")
        out[name] = (kinds["value"] * 5 + kinds["flag"] * 2 + kinds["listener"] * 7, uv * 6 + uf * 3,
                     len(cm.components) + 4)
    return out


def check(model: Model, expected: dict) -> None:
    errors: list[str] = []
    ctx_exp = expected.get("contexts", {})
    if expected.get("require_all_contexts"):
        for ctx in ctx_exp:
            if ctx not in model.contexts:
                errors.append(f"{ctx}: no declarations found for the context")
    for ctx, exp in ctx_exp.items():
        cm = model.contexts.get(ctx)
        if cm is None:
            continue
        src = cm.order_source
        kinds = Counter(c.kind for c in cm.components)
        if len(cm.components) != exp["total"]:
            errors.append(f"{src}: the {ctx} context has {len(cm.components)} components, expected {exp['total']}")
        for k in ("flag", "value", "listener"):
            if k in exp and kinds[k] != exp[k]:
                names = ", ".join(c.name for c in cm.components if c.kind == k)
                errors.append(f"{src}: the {ctx} context has {kinds[k]} {k} components, expected {exp[k]} "
                              f"({k}s: {names})")
        for k in ("flag", "value"):
            key = f"unique_{k}"
            if key in exp:
                got = [c.name for c in cm.components if c.kind == k and c.unique]
                if len(got) != exp[key]:
                    errors.append(f"{src}: the {ctx} context has {len(got)} unique {k} components, expected "
                                  f"{exp[key]} (unique {k}s: {', '.join(got)})")
        byname = cm.by_name()
        for n, i in exp.get("indices", {}).items():
            c = byname.get(n)
            if c is None:
                errors.append(f"{src}: the {ctx} context lacks the component {n} (expected at index {i})")
            elif c.index != i:
                errors.append(f"{src}: {ctx} component {n} stands at index {c.index}, expected {i}")
    for ctx, exp in expected.get("cleanup", {}).items():
        cm = model.contexts.get(ctx)
        if cm is None:
            continue
        got = [(c.name, m) for c, m in cm.cleanup]
        if got != exp:
            errors.append(f"{cm.cleanup_source or cm.order_source}: the {ctx} cleanup order is {got}, expected {exp}")
    ev = expected.get("events")
    if ev:
        events = model.all_events()
        if len(events) != ev["total"]:
            errors.append(f"events: the declarations produce {len(events)} events, expected {ev['total']}")
        shapes = Counter(e.shape for e in events)
        for s, n in ev["shapes"].items():
            if shapes[s] != n:
                errors.append(f"events: {shapes[s]} events of shape '{s}', expected {n}")
        for ctx, n in ev["per_context"].items():
            cm = model.contexts.get(ctx)
            got = len(cm.events) if cm else 0
            if got != n:
                errors.append(f"events.toml [{ctx}]: {got} event systems, expected {n}")
        for ctx, cm in model.contexts.items():
            if cm.events:
                d = [e for e in cm.events if e.shape == "destroyed"]
                if d and cm.events[-1] is not d[0]:
                    errors.append(f"events.toml [{ctx}]: {d[0].system} must stand last")
                selfs = [e.system for e in cm.events if e.shape in ("self", "self removed")]
                if selfs and ctx != "Game":
                    errors.append(f"{ctx}: self events exist only in the Game context ({', '.join(selfs)})")
    exp_ix = expected.get("indices")
    if exp_ix is not None:
        got = [(ix.context, ix.name, ix.kind, ix.component.name) for ix in model.indices]
        for row, (g, e) in enumerate(zip(got, exp_ix), start=1):
            if g != e:
                src = model.indices[row - 1].source
                errors.append(f"{src}: index registration #{row} is {g}, expected {e}")
                break
        if len(got) != len(exp_ix):
            errors.append(f"indices: {len(got)} index registrations, expected {len(exp_ix)}")
    if "lookups" in expected:
        lookups = {ix.lookup for ix in model.indices if ix.lookup}
        if len(lookups) != expected["lookups"]:
            errors.append(f"indices: {len(lookups)} distinct lookups, expected {expected['lookups']}")
    if errors:
        raise DeclarationError("\n".join(errors))
