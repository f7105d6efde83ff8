// Whether the desktop has a window manager that will answer a request for full screen.
// Only platform/ includes this header.
#pragma once

// False only on an X display where no window manager runs (a bare X server, a kiosk): there a
// request for full screen goes unanswered. True elsewhere, where the question does not arise.
bool WindowManagerAnswersFullScreen();
