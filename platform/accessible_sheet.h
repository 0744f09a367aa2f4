// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Gives every TTabSheet an accessibility interface that has no children while the page is not
// the one shown, so assistive technology cannot reach controls the user cannot see.
void InstallAccessibleSheet();
