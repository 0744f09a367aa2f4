// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace caldeor::explorer {

// Roles Qt gives no widget of its own here, for screen readers: the plots are charts (their
// names and descriptions say what they show) and the splitters' handles are separators, not
// "unknown". Installed once, before the first window is made.
void InstallAccessibleRoles();

}  // namespace caldeor::explorer
