#!/usr/bin/env bash
# Serves a built site folder on localhost and prints its address.
#
# usage: serve-web.sh SITE_FOLDER [PORT]
set -euo pipefail
site=$1
port=${2:-8080}
exec /usr/bin/python3 "$(dirname "$0")/../web/serve.py" "$site" --port "$port"
