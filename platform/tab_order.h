// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// A control's place in the Tab sequence among its siblings (0 first).
void SetTabOrder(QWidget* control, int order);

// Chains Qt's focus order through the whole window: siblings by their tab order, each container
// (group, page control, page) followed at once by what it holds.
void ApplyTabOrder(QWidget* window);
