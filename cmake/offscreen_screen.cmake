# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
# Qt's offscreen screen is 800 × 600 unless told otherwise, and the window would arrange
# itself for it; the tests and benchmarks of the table's window run on this one, which
# holds it. Those of other areas hand the window their area themselves.
set(LUMIDIP_OFFSCREEN_SCREEN ${PROJECT_BINARY_DIR}/offscreen_1280x1024.json)
file(WRITE ${LUMIDIP_OFFSCREEN_SCREEN}
     [=[{ "screens": [ { "name": "offscreen", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] }]=])
set(LUMIDIP_OFFSCREEN_PLATFORM "offscreen:configfile=${LUMIDIP_OFFSCREEN_SCREEN}")
