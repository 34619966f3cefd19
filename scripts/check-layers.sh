#!/usr/bin/env bash
# Fails when a file includes a header from its own level's neighbours or from a level above.
set -euo pipefail
cd "$(dirname "$0")/.."

failed=0
# allow FOLDER PATTERN: the project headers that FOLDER may include.
allow() {
    if grep -rnE '^#include "' "$1" | grep -vE "#include \"($2)/"; then
        echo "$1 may include only: $2" >&2
        failed=1
    fi
}

allow src/platform 'platform'
allow src/session 'platform|session'
allow src/shell 'platform|session|shell'
for feature in lobby wallet table social; do
    allow "src/$feature" "platform|session|shell|$feature"
done
allow src/app 'platform|session|shell|lobby|wallet|table|social|app'
allow standins 'platform|standins'
exit $failed
