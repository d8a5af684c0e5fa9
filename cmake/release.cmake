# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
# The release this tree builds. Its number is the project version; its date, the name
# desktops and software centres know the program by, and the package's maintainer are
# set here once for the package, its changelog, the manual page and the AppStream data.
set(LUMIDIP_RELEASE_DATE 2026-12-16)

# Reverse-DNS under example.org, which RFC 2606 reserves for examples: the team holds no
# domain and no hosting account, so any other name would claim one that someone else may
# hold. The desktop entry, the icons and the AppStream file are named after it.
set(LUMIDIP_APP_ID org.example.lumidip)

# The default names the team at the same reserved domain; a distributor sets their own.
set(LUMIDIP_MAINTAINER "Lumidip-Team <lumidip-team@example.org>" CACHE STRING
    "Maintainer of the Debian package and signer of its changelog, as \"Name <address>\"")
