// The display and the drawing state: one window (or full screen) drawn in a virtual resolution.
// Every position below is in virtual units; the display scales them to its pixels.
#pragma once

#include <string>

#include "platform/image.h"
#include "platform/pixmap.h"

enum class EBlend : int {
  MASK = 1,   // alpha test at one half, no blending
  SOLID = 2,  // no blending, alpha ignored
  ALPHA = 3,  // ordinary alpha blending
  LIGHT = 4,  // additive
  SHADE = 5,  // multiply
};

struct tDisplaySettings {
  int width = 1024;
  int height = 768;
  bool fullScreen = false;
  int hertz = 60;
};

// Opens the display, or changes the open one in place (same window and renderer: loaded images
// and collision layers survive). Returns false when no display can be opened.
bool OpenDisplay(const tDisplaySettings& settings);
void CloseDisplay();
bool IsDisplayOpen();
bool IsFullScreen();
// Bits per pixel in full screen, 0 in a window.
int GetDisplayDepth();
int GetDisplayWidth();   // physical pixels of the game's picture
int GetDisplayHeight();
// Name of the renderer in use (for notes and tests), e.g. "software".
std::string GetRendererName();

void SetWindowTitle(const std::string& title);
void SetWindowIcon(const TPixmap& icon);
// The icon last given to the open window; empty before one is set and once the display closes.
TPixmap GetWindowIcon();

void SetVirtualResolution(float width, float height);
float GetVirtualWidth();
float GetVirtualHeight();

// Pumps the window's events: input, focus, close requests. Called by the clock's waits too.
void PollSystem();
// The window lost focus or was minimised.
bool IsAppSuspended();
// True once after the window was asked to close; reading it resets it.
bool IsTerminateRequested();
bool IsWindowMaximised();
// Whether the window shows a maximise box (windowed mode only).
void SetWindowMaximisable(bool on);
// Window events for headless runs and tests; they take the same path as the window system's.
void ScriptFocusChange(bool focused);
void ScriptMinimise(bool minimised);
void ScriptMaximise(bool maximised);
void ScriptCloseRequest();
// Hides or shows the window; a hidden window is drawn to by nobody, while steps and logic go on.
void ScriptHide(bool hidden);

void SetClsColour(int red, int green, int blue);
void Cls();
// Presents the back buffer; sync waits for the vertical blank where the renderer can. A frame
// that repeats the last one, or one nobody can see, is not drawn; a synchronised flip still
// takes its refresh period.
void Flip(bool sync = true);
// True while the window is minimised or hidden, when drawing would reach nobody.
bool IsWindowShowingNothing();
// The back buffer's pixels of a rectangle given in physical pixels.
TPixmap GrabBackBuffer(int x, int y, int width, int height);
bool SaveScreenshot(const std::string& pngPath);

// Drawing state; every value can be read back.
void SetBlendMode(EBlend blend);
EBlend GetBlendMode();
void SetDrawColour(int red, int green, int blue);
void GetDrawColour(int& red, int& green, int& blue);
void SetDrawAlpha(float alpha);  // clamped to 0..1
float GetDrawAlpha();
void SetDrawRotation(float degrees);
float GetDrawRotation();
void SetDrawScale(float x, float y);  // negative mirrors
float GetDrawScaleX();
float GetDrawScaleY();
void SetDrawOrigin(float x, float y);
float GetDrawOriginX();
float GetDrawOriginY();
void SetLineWidth(float width);
float GetLineWidth();

// Images are placed by their handle, then scaled and rotated about it.
void DrawImage(const TImagePtr& image, float x, float y, int frame = 0);
void DrawImageStretched(const TImagePtr& image, float x, float y, float width, float height, int frame = 0);
// Part of a frame: source rectangle (sx, sy, sw, sh) drawn at (x, y) with size (w, h).
void DrawSubImage(const TImagePtr& image, float x, float y, float w, float h, float sx, float sy,
                  float sw, float sh, int frame = 0);
void DrawRect(float x, float y, float width, float height);
void DrawLine(float x1, float y1, float x2, float y2);
// Repeats the frame over the whole virtual screen, offset by (x, y).
void TileImage(const TImagePtr& image, float x = 0, float y = 0, int frame = 0);
