// The portraits' own colours: three skin tones, the hair and eye colours by index, and the
// clothes each head shape wears, chosen to sit with the game's palette.
#pragma once

#include <array>

#include "tools/assetgen/core/palette.h"
#include "tools/assetgen/portraits/portrait_art.h"

namespace portraits {

inline constexpr std::array<tColour, kSkinTones> kSkin = {
    tColour::fromHex(0xF1CBA8), tColour::fromHex(0xC68A5B), tColour::fromHex(0x6B4128)};
// The darkest skin always goes with colour 1, so colour 1 is the darkest hair of both sheets.
inline constexpr std::array<tColour, kHairColours> kWomenHair = {
    tColour::fromHex(0xC99A4B), tColour::fromHex(0x241A15), tColour::fromHex(0x8C3A1F), tColour::fromHex(0x5C3820)};
// Everyone is 18 to 28: hair in the colours of youth, no grey.
inline constexpr std::array<tColour, kHairColours> kMenHair = {
    tColour::fromHex(0xB08448), tColour::fromHex(0x241A15), tColour::fromHex(0x94461F), tColour::fromHex(0x6A4529)};
inline constexpr std::array<tColour, kEyeColours> kIris = {
    tColour::fromHex(0x5B3A1E), tColour::fromHex(0x3C6E9F), tColour::fromHex(0x4F7F5A)};
inline constexpr std::array<tColour, kHeadShapes> kWomenClothes = {
    tColour::fromHex(0x2F6F73), tColour::fromHex(0x7A2E3A), tColour::fromHex(0x3C4F7A)};
inline constexpr std::array<tColour, kHeadShapes> kMenClothes = {
    tColour::fromHex(0x1C2E4A), tColour::fromHex(0x5A4632), tColour::fromHex(0x4E565F)};
inline constexpr std::array<tColour, kHeadShapes> kTies = {palette::kBrass, palette::kSafeGreen, palette::kSuitRed};
inline constexpr tColour kShade = tColour::fromHex(0x3A1E12);
inline constexpr tColour kBrow = tColour::fromHex(0x2E2019);

}  // namespace portraits
