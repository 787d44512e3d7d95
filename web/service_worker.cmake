# SPDX-FileCopyrightText: 2026 The Vornelik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the service worker for the built site: its cache is named by a hash of the files it keeps,
# so that a new build gets a new cache. Run with -DSITE=... -DTEMPLATE=... -DOUTPUT=...
# -DFILES=a;b;c (paths inside the site).
set(hashes "")
set(list "'./'")
foreach(file ${FILES})
    file(SHA256 ${SITE}/${file} hash)
    string(APPEND hashes ${hash})
    string(APPEND list ", './${file}'")
endforeach()
string(SHA256 build "${hashes}")
string(SUBSTRING ${build} 0 16 VORNELIK_BUILD)
set(VORNELIK_FILES ${list})
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
