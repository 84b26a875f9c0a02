#!/usr/bin/env python3
"""Holds the folders under src/ to their layers (scripts/layers.txt).

    scripts/layers.py           fails, with file and line, on an include of a higher layer that is not allowed
    scripts/layers.py --graph   prints the includes between top-level folders, marking those that run upward
    scripts/layers.py --marks   counts the marks of unfinished work by folder, and lists those outside their folder
    scripts/layers.py --hubs    lists the features that each hub still includes
    scripts/layers.py --managers counts the calls into a feature's manager (`XManager::Instance()`) from outside the
                                feature's folder, by calling folder and feature
    scripts/layers.py --globals prints, file by file, the calls to `X::Instance()` of a class that another top-level
                                folder declares, as scripts/globals.txt must list them
    scripts/layers.py --figures prints the figures of the core that names no feature: the core's includes of features,
                                the lines of the player's and the configuration's headers and of every core file that
                                name one, the kinds of level and the gates named outside their feature's folder, and the calls into a
                                feature's manager from outside its folder; then how the features meet: their includes of
                                each other, through a service's face or not, the cycles between their folders, the files
                                outside each service that include it, the renderer's includes of the app and the home,
                                and the `Instance()` calls and singletons

A file may call `X::Instance()` of another folder's class no more often than scripts/globals.txt lists, and a line there
that counts more calls than the file makes fails too, so that the list only shrinks: new code takes what it uses in its
constructor or from the locator (core/collections/ServiceLocator.h).

A feature may include another feature's folder only through a service's face or the slots it offers (`[services]`),
through the slots, happenings and gates that a feature offers (`[offers]`), or by a line of `[allowed]`, and no include
between features may close a cycle of folders unless it is allowed. An offered header declares and includes nothing of
the features: one that fills, hears or asks it depends on none of the offering feature's code.
"""
import collections
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/([^"]+)"')
INCLUDE_OWN = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
MARK = re.compile(r"//\s*TODO\(([a-z0-9-]+)\)")
MANAGER_CALL = re.compile(r"\b(\w+Manager)::Instance\(\)")


def read_rules(path):
    """Answers the layer of each named folder, the layers that are held, the allowed (file, include) pairs with the
    line of each in the rules, the folders of each name that marks unfinished work, each service's face and slots, and
    what each feature offers others."""
    layers, held, allowed, marks, hubs, names, kinds, services, offers = {}, set(), {}, {}, [], [], {}, {}, {}
    section, depth, last = None, 0, None
    for number, text in enumerate(path.read_text().splitlines(), 1):
        line = text.split("#", 1)[0].strip()
        if not line:
            continue
        if line.startswith("["):
            section = line
            continue
        words = line.split()
        if section == "[layers]":
            hold = words[-1] == "held"
            for folder in words[:-1] if hold else words:
                # "config:held" holds one folder of a layer whose others are not held yet.
                folder, _, own = folder.partition(":")
                layers[folder] = depth
                if hold or own == "held":
                    held.add(folder)
            depth += 1
        elif section == "[allowed]" and len(words) == 2:
            allowed[(words[0], words[1])] = number
        elif section == "[marks]" and len(words) >= 2:
            marks[words[0]] = words[1:]
        elif section == "[hubs]" and len(words) == 1:
            hubs.append(words[0])
        elif section == "[names]":
            names.extend(words)
        elif section == "[kinds]" and len(words) >= 2:
            kinds[words[0]] = words[1:]
        elif section in ("[services]", "[offers]"):
            table = services if section == "[services]" else offers
            # An indented line goes on with the headers of the folder above it.
            if text[0].isspace() and last in table:
                table[last].extend(words)
            elif len(words) >= 2:
                last = words[0]
                table[last] = words[1:]
            else:
                sys.exit(f"{path}:{number}: cannot read this line")
        else:
            sys.exit(f"{path}:{number}: cannot read this line")
    return layers, held, allowed, marks, hubs, names, kinds, services, offers


def faces(services, offers):
    """Every header through which one feature may reach another's folder, by folder: a service's face and slots, and
    what a feature offers."""
    merged = collections.defaultdict(list)
    for table in (services, offers):
        for folder, headers in table.items():
            merged[folder].extend(headers)
    return dict(merged)


def offer_faults(src, found, offers, is_feature):
    """The offered headers that are missing, or that include a feature's folder, their own included."""
    faults = []
    for folder, headers in sorted(offers.items()):
        for header in headers:
            if not (src / header).is_file():
                faults.append(f"scripts/layers.txt: {folder} offers {header}, which is not there")
                continue
            name = f"src/{header}"
            own = [entry for entry in found if entry[0] == name]
            local = INCLUDE_OWN.findall((src / header).read_text(errors="replace"))
            faults += [f"{name}:{number}: what {folder} offers may not include {path}, which is a feature's"
                       for _, number, _, path, target in own if is_feature(target)]
            faults += [f"{name}: what {folder} offers may not include {path}, which is {folder}'s own"
                       for path in local if path.startswith(folder + "/")]
    return faults


def between_features(found, is_feature):
    """The includes from one feature's folder into another's."""
    return [entry for entry in found if is_feature(entry[2]) and is_feature(entry[4])]


def through_face(entry, services):
    """Whether an include reaches another folder through the face of a service, or a slot that it offers."""
    return entry[3] in services.get(entry[4], ())


def cycles(entries):
    """The cycles between folders that the includes make: each set of folders that reach each other (Tarjan's)."""
    edges = collections.defaultdict(set)
    for _, _, home, _, target in entries:
        edges[home].add(target)
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(folder):
        index[folder] = low[folder] = len(index)
        stack.append(folder)
        on_stack.add(folder)
        for target in sorted(edges[folder]):
            if target not in index:
                visit(target)
                low[folder] = min(low[folder], low[target])
            elif target in on_stack:
                low[folder] = min(low[folder], index[target])
        if low[folder] == index[folder]:
            group = set()
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.add(member)
                if member == folder:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    for folder in sorted(edges):
        if folder not in index:
            visit(folder)
    return sorted(found)


def feature_faults(found, is_feature, services, allowed, used):
    """The includes between features that neither go through a service's face nor are allowed. A face declares what its
    folder offers and is not counted in the cycles of folders."""
    entries = between_features(found, is_feature)
    groups = [set(group) for group in cycles([entry for entry in entries if not through_face(entry, services)])]
    faults = []
    for entry in entries:
        name, number, home, path, target = entry
        if through_face(entry, services):
            continue
        cyclic = any(home in group and target in group for group in groups)
        if (name, path) in allowed:
            used.add((name, path))
            continue
        if cyclic:
            faults.append(f"{name}:{number}: {home} may not include {path}: {target} reaches {home} already")
        else:
            face = f" other than through {', '.join(services[target])}" if target in services else ""
            faults.append(f"{name}:{number}: the feature {home} may not include {path}{face}")
    return faults


INSTANCE_CALL = re.compile(r"\b\w+::Instance\(\)")
SINGLETON = re.compile(r"\bstatic\s+[\w:<>]+\s*&\s*Instance\(\)|\bpublic\s+Singleton<")


def print_meeting_figures(src, found, is_feature, services, named):
    """Prints how the features meet: their includes of each other, the cycles, what includes each service, what the
    renderer includes of the game, and the globals."""
    entries = between_features(found, is_feature)
    pairs = collections.Counter((home, target) for _, _, home, _, target in entries)
    faced = [entry for entry in entries if through_face(entry, services)]
    print(f"includes between features: {len(entries)} lines between {len(pairs)} pairs of folders, "
          f"{len(faced)} of them through a service's face or what a feature offers")
    groups = cycles([entry for entry in entries if not through_face(entry, services)])
    plain = {(home, target) for _, _, home, _, target in
             (entry for entry in entries if not through_face(entry, services))}
    mutual = sorted({tuple(sorted(pair)) for pair in plain if pair[::-1] in plain})
    print(f"feature folders that include each other other than through a face: {len(mutual)} pairs "
          f"({', '.join(' <-> '.join(pair) for pair in mutual)})")
    print(f"cycles between feature folders other than through a face: {len(groups)}")
    for group in groups:
        print(f"    {' '.join(group)}")
    for service in sorted(named):
        files = sorted({name for name, _, home, _, target in found if target == service})
        folders = sorted({name.split("/")[1] for name in files})
        plain = {entry[0] for entry in found if entry[4] == service and not through_face(entry, services)}
        print(f"files outside {service}/ that include it: {len(files)} in {len(folders)} folders "
              f"({' '.join(folders)}), {len(set(files) - plain)} of them only through its face or slots")
    for target in ("app", "home"):
        lines = [entry for entry in found if entry[2] == "render" and entry[4] == target]
        print(f"render/ into {target}/: {len(lines)} include lines")
        for name, number, _, path, _ in lines:
            print(f"    {name}:{number}: {path}")
    calls, singletons, total = 0, 0, 0
    for file in sorted(src.rglob("*")):
        if file.suffix in (".h", ".cpp"):
            text = file.read_text(errors="replace")
            total += text.count("\n")
            code = "\n".join(line.split("//", 1)[0] for line in text.splitlines())
            singletons += len(SINGLETON.findall(code))
            calls += len(INSTANCE_CALL.findall(code)) - len(re.findall(r"\b\w+::Instance\(\)\s*(?:const\s*)?\{", code))
    located = sum(len(re.findall(r"\bLocate<", "\n".join(line.split("//", 1)[0] for line in
                  file.read_text(errors="replace").splitlines())))
                  for file in sorted(src.rglob("*")) if file.suffix in (".h", ".cpp"))
    print(f"Instance() calls: {calls} in {total} lines ({calls * 1000 / total:.1f} per 1,000 lines), "
          f"{singletons} singletons; {located} services found through Locate<T>()")


GLOBAL_CALL = re.compile(r"\b(\w+)::Instance\(\)")
SINGLETON_CLASS = re.compile(r"^\s*(?:class|struct)\s+(\w+)\b[^;]*$")


def other_folders_globals(src):
    """The calls to `X::Instance()` of a class that is declared in another top-level folder than the calling file's, in
    code rather than comments, by file: {file: count}."""
    owner = {}
    for header in sorted(src.rglob("*.h")):
        folder = header.relative_to(src).parts[0]
        for text in header.read_text(errors="replace").splitlines():
            if match := SINGLETON_CLASS.match(text):
                owner.setdefault(match.group(1), folder)
    calls = collections.Counter()
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        home = file.relative_to(src).parts[0]
        code = "\n".join(line.split("//", 1)[0] for line in file.read_text(errors="replace").splitlines())
        for name in GLOBAL_CALL.findall(code):
            if owner.get(name, home) != home:
                calls[file.relative_to(ROOT).as_posix()] += 1
    return calls


def read_globals(path):
    """The baseline of calls to other folders' `Instance()`: {file: (count, line)}."""
    listed = {}
    for number, text in enumerate(path.read_text().splitlines(), 1):
        line = text.split("#", 1)[0].strip()
        if line:
            name, count = line.split()
            listed[name] = (int(count), number)
    return listed


def globals_faults(src, path):
    """A file that calls other folders' `Instance()` more often than the baseline lists, or less."""
    calls, listed, faults = other_folders_globals(src), read_globals(path), []
    for name, count in sorted(calls.items()):
        allowed = listed.get(name, (0, 0))[0]
        if count > allowed:
            faults.append(f"{name}: {count} calls of another folder's X::Instance(), {allowed} allowed: take the service "
                          f"in the constructor or from the locator (core/collections/ServiceLocator.h)")
    for name, (count, number) in sorted(listed.items()):
        if calls.get(name, 0) < count:
            faults.append(f"scripts/{path.name}:{number}: {name} makes {calls.get(name, 0)} such calls now: lower the line")
    return faults


def count_marks(src, folders):
    """Prints the marks of unfinished work by top-level folder, then each mark that lies outside its name's folders."""
    by_folder, outside, unnamed = collections.Counter(), [], set()
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        name = file.relative_to(ROOT).as_posix()
        for number, text in enumerate(file.read_text(errors="replace").splitlines(), 1):
            for mark in MARK.findall(text):
                by_folder[file.relative_to(src).parts[0]] += 1
                if mark not in folders:
                    unnamed.add(mark)
                elif not any(name.startswith(folder.rstrip("/") + "/") for folder in folders[mark]):
                    outside.append(f"{name}:{number}: TODO({mark}) belongs in {' or '.join(folders[mark])}")
    for folder, count in sorted(by_folder.items()):
        print(f"{folder}: {count}")
    for line in outside:
        print(line)
    for mark in sorted(unnamed):
        print(f"TODO({mark}) has no folder in scripts/layers.txt")
    print(f"{sum(by_folder.values())} marks, {len(outside)} outside their folder, {len(unnamed)} names without one")


def manager_calls(src, is_feature):
    """Counts the calls to `XManager::Instance()` of a manager declared in a feature's folder, made from another folder,
    by calling folder and feature."""
    declared = re.compile(r"^\s*(?:class|struct)\s+(\w+Manager)\b[^;]*$")
    owner = {}
    for folder in sorted(entry.name for entry in src.iterdir() if entry.is_dir() and is_feature(entry.name)):
        for header in sorted((src / folder).rglob("*.h")):
            for text in header.read_text(errors="replace").splitlines():
                if match := declared.match(text):
                    owner.setdefault(match.group(1), folder)
    calls = collections.Counter()
    for file in sorted(src.rglob("*")):
        if file.suffix in (".h", ".cpp"):
            home = file.relative_to(src).parts[0]
            for manager in MANAGER_CALL.findall(file.read_text(errors="replace")):
                if owner.get(manager, home) != home:
                    calls[(home, owner[manager])] += 1
    return calls


def count_manager_calls(src, is_feature):
    """Prints the calls into a feature's manager from outside its folder."""
    calls = manager_calls(src, is_feature)
    for (home, feature), count in sorted(calls.items()):
        print(f"{home} -> {feature}: {count}")
    print(f"{sum(calls.values())} calls into a feature's manager from outside its folder")


def named_outside(src, kinds):
    """The places outside a feature's folders that name one of its kinds of level or its gates: (file, line, name)."""
    patterns = {name: re.compile(r"(?<![\w:])" + re.escape(name) + r"\b") for name in kinds}
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        name = file.relative_to(ROOT).as_posix()
        for number, text in enumerate(file.read_text(errors="replace").splitlines(), 1):
            for kind, pattern in patterns.items():
                inside = any(name.startswith(folder.rstrip("/") + "/") for folder in kinds[kind])
                if not inside and pattern.search(text.split("//", 1)[0]):
                    yield name, number, kind


def naming_lines(file, word):
    """The lines of a file whose code, comments aside, names a feature."""
    return [(number, text.strip()) for number, text in enumerate(file.read_text(errors="replace").splitlines(), 1)
            if word.search(text.split("//", 1)[0])]


def print_core_naming(src, rank, word, worst=10):
    """Counts the lines of the core that name a feature: every file of the game's folders between the four lower
    layers and the shared services (the configuration, the app, the HUD, the home, the level flow, the board, the
    renderer, the views and the foundation), by folder, with the files that name most."""
    core = [folder for folder in sorted(entry.name for entry in src.iterdir() if entry.is_dir())
            if rank("backend") < rank(folder) < rank("store")]
    by_file = collections.Counter()
    for folder in core:
        for file in sorted((src / folder).rglob("*")):
            if file.suffix in (".h", ".cpp"):
                by_file[file.relative_to(ROOT).as_posix()] = len(naming_lines(file, word))
    by_folder = collections.Counter()
    for name, count in by_file.items():
        by_folder[name.split("/")[1]] += count
    print(f"lines of the core that name a feature: {sum(by_folder.values())} in {len(core)} folders "
          f"({', '.join(f'{folder} {count}' for folder, count in by_folder.most_common() if count)})")
    for name, count in by_file.most_common(worst):
        print(f"    {name}: {count}")


def print_figures(src, rank, feature, found, names, kinds):
    """Prints the figures by which the core names no feature, each with the places that still break it."""
    into = lambda folders: [entry for entry in found if entry[2] in folders and rank(entry[4]) == feature]
    word = re.compile(r"\b\w*(?:" + "|".join(map(re.escape, names)) + r")\w*\b")
    for title, entries in (("config/ into feature folders", into({"config"})),
                           ("hud/ and home/ into feature folders", into({"hud", "home"})),
                           ("the level flow (game/) into feature folders", into({"game"}))):
        print(f"{title}: {len(entries)} include lines")
        for name, number, _, path, _ in entries:
            print(f"    {name}:{number}: {path}")
    for header in ("src/config/player/AppUser.h", "src/config/game/AppConfig.h"):
        lines = naming_lines(ROOT / header, word)
        print(f"{header}: {len(lines)} lines naming a feature")
        for number, text in lines:
            print(f"    {number}: {text}")
    print_core_naming(src, rank, word)
    places = list(named_outside(src, kinds))
    print(f"kinds of level and gates named outside their feature's folder: {len(places)}")
    for name, number, kind in places:
        print(f"    {name}:{number}: {kind}")
    backend = [file.relative_to(ROOT).as_posix() for file in sorted((src / "backend").rglob("*"))
               if file.suffix in (".h", ".cpp") and "features" not in file.relative_to(src / "backend").parts
               and '#include "backend/features/' in file.read_text(errors="replace")]
    print(f"the backend's own files that include a feature: {len(backend)} {' '.join(backend)}")
    calls = manager_calls(src, lambda folder: rank(folder) == feature)
    print(f"calls into a feature's manager from outside its folder: {sum(calls.values())}")


def includes(src):
    """Every quoted include that starts with a folder of src/: (file, line, folder, included path, folder included)."""
    folders = {entry.name for entry in src.iterdir() if entry.is_dir()}
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        name = file.relative_to(ROOT).as_posix()
        home = file.relative_to(src).parts[0]
        for number, text in enumerate(file.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(text)
            if match and match.group(1) in folders and match.group(1) != home:
                yield name, number, home, f"{match.group(1)}/{match.group(2)}", match.group(1)


def main():
    rules = ROOT / "scripts/layers.txt"
    layers, held, allowed, marks, hubs, names, kinds, services, offers = read_rules(rules)
    # A folder that the rules do not name is a feature: features sit above every named layer but the programs'.
    feature = layers["features"]
    rank = lambda folder: layers.get(folder, feature)
    found = list(includes(ROOT / "src"))

    if sys.argv[1:] == ["--graph"]:
        arrows = collections.Counter((home, target) for _, _, home, _, target in found)
        upward = {arrow: count for arrow, count in arrows.items() if rank(arrow[1]) > rank(arrow[0])}
        for (home, target), count in sorted(arrows.items()):
            print(f"{home} -> {target}: {count}{'  upward' if (home, target) in upward else ''}")
        print(f"{len(arrows)} arrows between top-level folders, {len(upward)} upward ({sum(upward.values())} lines)")
        return 0

    if sys.argv[1:] == ["--hubs"]:
        named = 0
        for hub in hubs:
            features = sorted({path for name, _, _, path, target in found if name == hub and rank(target) == feature})
            named += len(features)
            print(f"{hub}: {', '.join(features) if features else 'none'}")
        print(f"{named} includes of other features' folders in {len(hubs)} hubs")
        return 0

    if sys.argv[1:] == ["--managers"]:
        count_manager_calls(ROOT / "src", lambda folder: rank(folder) == feature)
        return 0

    if sys.argv[1:] == ["--figures"]:
        print_figures(ROOT / "src", rank, feature, found, names, kinds)
        print_meeting_figures(ROOT / "src", found, lambda folder: rank(folder) == feature, faces(services, offers), services)
        return 0

    if sys.argv[1:] == ["--globals"]:
        calls = other_folders_globals(ROOT / "src")
        for name, count in sorted(calls.items()):
            print(f"{name}  {count}")
        return 0

    if sys.argv[1:] == ["--marks"]:
        count_marks(ROOT / "src", marks)
        return 0

    faults = []
    used = set()
    for name, number, home, path, target in found:
        if home not in held or rank(target) <= rank(home):
            continue
        if (name, path) in allowed:
            used.add((name, path))
            continue
        faults.append(f"{name}:{number}: {home} may not include {path}, which is above it (see scripts/{rules.name})")
    is_feature = lambda folder: rank(folder) == feature
    faults += feature_faults(found, is_feature, faces(services, offers), allowed, used)
    faults += offer_faults(ROOT / "src", found, offers, is_feature)
    faults += globals_faults(ROOT / "src", ROOT / "scripts/globals.txt")
    for entry, number in allowed.items():
        if entry not in used:
            faults.append(f"scripts/{rules.name}:{number}: {entry[0]} no longer includes {entry[1]}: delete the line")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
