// SPDX-License-Identifier: GPL-3.0-or-later
// The page control's tabs. Only a tab that is shown can be chosen, by a click or by the arrow,
// Home and End keys; a page whose tab is hidden stays hidden, out of reach of keys, pointer and
// assistive technology, and only the program could show it.
export function WireTabs(tablist: HTMLElement): void {
  const tabs = (): HTMLElement[] =>
    Array.from(tablist.querySelectorAll<HTMLElement>('[role="tab"]')).filter((tab) => !tab.hidden);
  const choose = (tab: HTMLElement): void => {
    for (const other of tablist.querySelectorAll<HTMLElement>('[role="tab"]')) {
      const chosen = other === tab;
      other.setAttribute("aria-selected", String(chosen));
      other.tabIndex = chosen ? 0 : -1;
      const page = tablist.ownerDocument.getElementById(other.getAttribute("aria-controls") ?? "");
      if (page !== null) page.hidden = !chosen;
    }
    tab.focus();
  };
  tablist.addEventListener("click", (event) => {
    const tab = (event.target as Element).closest<HTMLElement>('[role="tab"]');
    if (tab !== null && !tab.hidden) choose(tab);
  });
  tablist.addEventListener("keydown", (event) => {
    const shown = tabs();
    const at = shown.indexOf(event.target as HTMLElement);
    if (at < 0) return;
    const next: Record<string, number> = {
      ArrowRight: (at + 1) % shown.length,
      ArrowLeft: (at - 1 + shown.length) % shown.length,
      Home: 0,
      End: shown.length - 1,
    };
    if (!(event.key in next)) return;
    event.preventDefault();
    choose(shown[next[event.key]!]!);
  });
}
