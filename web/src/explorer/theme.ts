// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer's page: the theme.
import { $ } from "./page.js";

// --- the theme ----------------------------------------------------------------------------
export function WireTheme(): void {
  const theme = $<HTMLSelectElement>("theme");
  theme.addEventListener("change", () => {
    if (theme.value === "auto") delete document.documentElement.dataset.theme;
    else document.documentElement.dataset.theme = theme.value;
  });
}
