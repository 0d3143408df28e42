"""Assembles the web site: the page's static files, the WebAssembly core, the map picture
and icons drawn by the native make-map-picture, and the service worker, whose version and
list of files to keep offline are worked out from what the folder holds.

usage: assemble_site.py --sources DIR --core KEL_CORE_JS --picture-tool MAKE_MAP_PICTURE
                        --output DIR
"""

import argparse
import hashlib
import json
import os
import shutil
import subprocess
import sys

SERVICE_WORKER = "sw.js"


def copy_tree(source, output):
    for folder, _, files in os.walk(source):
        target = os.path.join(output, os.path.relpath(folder, source))
        os.makedirs(target, exist_ok=True)
        for name in files:
            shutil.copyfile(os.path.join(folder, name), os.path.join(target, name))


def site_files(output):
    """Every file of the site but the service worker, as URLs relative to the site."""
    found = []
    for folder, _, files in os.walk(output):
        for name in files:
            path = os.path.relpath(os.path.join(folder, name), output)
            if path != SERVICE_WORKER:
                found.append(path.replace(os.sep, "/"))
    return sorted(found)


def write_service_worker(output):
    files = site_files(output)
    digest = hashlib.sha256()
    for path in files:
        digest.update(path.encode())
        with open(os.path.join(output, path), "rb") as data:
            digest.update(hashlib.sha256(data.read()).digest())
    worker_path = os.path.join(output, SERVICE_WORKER)
    with open(worker_path, encoding="utf-8") as template:
        worker = template.read()
    # The page itself is asked for as "./" as well as by name.
    urls = ["./"] + ["./" + path for path in files]
    worker = worker.replace('"@VERSION@"', json.dumps(digest.hexdigest()[:16]))
    worker = worker.replace("[/* @FILES@ */]", json.dumps(urls))
    with open(worker_path, "w", encoding="utf-8") as out:
        out.write(worker)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sources", required=True)
    parser.add_argument("--core", required=True)
    parser.add_argument("--picture-tool", required=True)
    parser.add_argument("--output", required=True)
    options = parser.parse_args()

    shutil.rmtree(options.output, ignore_errors=True)
    copy_tree(options.sources, options.output)
    core_folder = os.path.join(options.output, "core")
    os.makedirs(core_folder, exist_ok=True)
    for suffix in (".js", ".wasm"):
        built = os.path.splitext(options.core)[0] + suffix
        shutil.copyfile(built, os.path.join(core_folder, "kel-core" + suffix))
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    subprocess.run([options.picture_tool, "--web", os.path.join(options.output, "images")],
                   check=True, env=environment)
    write_service_worker(options.output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
