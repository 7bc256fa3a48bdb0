// Keyboard input in the terms the settings file and the shortcut table use:
// Windows virtual-key codes and the modifier bits 1 Ctrl, 2 Alt, 4 Shift.
// The numbers below are the X keysyms and modifier masks that GDK reports;
// gtk_keys.cpp checks them against GDK's own names at compile time, so this
// table needs no windowing headers and the tests can reach it.
#pragma once

#include <cstdint>

namespace velton::platform {

inline constexpr uint32_t kModCtrl = 1;
inline constexpr uint32_t kModAlt = 2;
inline constexpr uint32_t kModShift = 4;

namespace keysym {
inline constexpr unsigned Space = 0x020, Plus = 0x02b, Comma = 0x02c, Minus = 0x02d;
inline constexpr unsigned Period = 0x02e, Digit0 = 0x030, Digit9 = 0x039, Equal = 0x03d;
inline constexpr unsigned UpperA = 0x041, UpperZ = 0x05a, LowerA = 0x061, LowerZ = 0x07a;
inline constexpr unsigned BackSpace = 0xff08, Tab = 0xff09, ISOLeftTab = 0xfe20;
inline constexpr unsigned Return = 0xff0d, Escape = 0xff1b, Delete = 0xffff;
inline constexpr unsigned Home = 0xff50, Left = 0xff51, Up = 0xff52, Right = 0xff53;
inline constexpr unsigned Down = 0xff54, PageUp = 0xff55, PageDown = 0xff56, End = 0xff57;
inline constexpr unsigned KPEnter = 0xff8d, KP0 = 0xffb0, KP9 = 0xffb9;
inline constexpr unsigned F1 = 0xffbe, F24 = 0xffd5;
inline constexpr unsigned SuperL = 0xffeb, SuperR = 0xffec;
inline constexpr unsigned Semicolon = 0x03b, Colon = 0x03a, Slash = 0x02f, Grave = 0x060;
inline constexpr unsigned At = 0x040, BracketLeft = 0x05b, Backslash = 0x05c;
inline constexpr unsigned BracketRight = 0x05d, Apostrophe = 0x027, Circum = 0x05e;
inline constexpr unsigned Underscore = 0x05f, Yen = 0x0a5;
inline constexpr unsigned KPMultiply = 0xffaa, KPDivide = 0xffaf;
inline constexpr unsigned KPHome = 0xff95, KPDelete = 0xff9f;
inline constexpr unsigned Insert = 0xff63, Pause = 0xff13, Print = 0xff61;
inline constexpr unsigned ScrollLock = 0xff14, Menu = 0xff67;
inline constexpr unsigned Muhenkan = 0xff22, Henkan = 0xff23, HiraganaKatakana = 0xff27;
inline constexpr unsigned ZenkakuHankaku = 0xff2a, EisuToggle = 0xff30;
inline constexpr unsigned AudioPlay = 0x1008ff14, AudioStop = 0x1008ff15;
inline constexpr unsigned AudioPrev = 0x1008ff16, AudioNext = 0x1008ff17;
inline constexpr unsigned AudioPause = 0x1008ff31;
}  // namespace keysym

// GdkModifierType bits.
namespace modmask {
inline constexpr unsigned Shift = 1u << 0, Control = 1u << 2, Alt = 1u << 3;
}  // namespace modmask

// 0 for keys the player has no use for.
constexpr uint32_t VirtualKeyFromKeyval(unsigned keyval) {
  using namespace keysym;
  // Windows names a letter key by its capital whatever the shift state.
  if (keyval >= LowerA && keyval <= LowerZ) return keyval - LowerA + 'A';
  if (keyval >= UpperA && keyval <= UpperZ) return keyval;
  if (keyval >= Digit0 && keyval <= Digit9) return keyval;
  if (keyval >= KP0 && keyval <= KP9) return keyval - KP0 + 96;
  if (keyval >= F1 && keyval <= F24) return keyval - F1 + 112;
  // Keypad operators, in the order of their Windows codes (* + separator - . /).
  if (keyval >= KPMultiply && keyval <= KPDivide) return keyval - KPMultiply + 106;
  if (keyval >= KPHome && keyval <= KPDelete) {
    // With Num Lock off the keypad moves the caret, as the keys it stands for.
    constexpr uint32_t moves[] = {36, 37, 38, 39, 40, 33, 34, 35, 12, 45, 46};
    return moves[keyval - KPHome];
  }
  switch (keyval) {
    case Space:
      return 32;
    case Return:
    case KPEnter:
      return 13;
    case Left:
      return 37;
    case Up:
      return 38;
    case Right:
      return 39;
    case Down:
      return 40;
    case BackSpace:
      return 8;
    case Delete:
      return 46;
    case Home:
      return 36;
    case End:
      return 35;
    case PageUp:
      return 33;
    case PageDown:
      return 34;
    case Comma:
      return 188;
    case Period:
      return 190;
    case Minus:
      return 189;
    case Plus:
    case Equal:
      return 187;
    case Tab:
    case ISOLeftTab:  // what Shift+Tab reports
      return 9;
    case Escape:
      return 27;
    case SuperL:
      return 91;
    case SuperR:
      return 92;
    // Punctuation by the Windows code of the key that carries it: a US key
    // and the Japanese key with the same character share a code.
    case Semicolon:
    case Colon:
      return 186;
    case Slash:
      return 191;
    case Grave:
    case At:
      return 192;
    case BracketLeft:
      return 219;
    case Backslash:
    case Yen:
      return 220;
    case BracketRight:
      return 221;
    case Apostrophe:
    case Circum:
      return 222;
    case Insert:
      return 45;
    case Pause:
      return 19;
    case Print:
      return 44;
    case ScrollLock:
      return 145;
    case Menu:
      return 93;
    case Henkan:
      return 28;
    case Muhenkan:
      return 29;
    case EisuToggle:
      return 240;
    case HiraganaKatakana:
      return 242;
    case ZenkakuHankaku:
      return 243;
    // The keyboard's media keys, as Windows names them.
    case AudioNext:
      return 176;
    case AudioPrev:
      return 177;
    case AudioStop:
      return 178;
    case AudioPlay:
    case AudioPause:
      return 179;
    default:
      return 0;
  }
}

// A key by what it types without and with Shift. Two Japanese keys share
// their unshifted character with another key ("; +" with ": *", "\ _" with
// "\ |"): their shifted character tells them apart, as the Windows codes do.
constexpr uint32_t VirtualKeyFromKeyPair(unsigned base, unsigned shifted) {
  using namespace keysym;
  if (base == Semicolon && shifted == Plus) return 187;
  if (base == Backslash && shifted == Underscore) return 226;
  return VirtualKeyFromKeyval(base);
}

// What one physical key types in one keyboard group (layout), without and
// with Shift.
struct GroupKeys {
  unsigned Base = 0, Shifted = 0;
};

// A physical key by what it types in each group, the active group first.
// A key that types nothing the player knows in the active group (a letter
// of a Russian or Greek layout) is named by the first other group that
// types something it knows, as Windows names such a key by its Latin
// letter: Ctrl+O and the letter shortcuts keep working whatever the layout.
// What the active group names is never second-guessed.
constexpr uint32_t VirtualKeyFromGroups(const GroupKeys* groups, unsigned count) {
  for (unsigned i = 0; i < count; ++i) {
    if (const uint32_t vk = VirtualKeyFromKeyPair(groups[i].Base, groups[i].Shifted); vk != 0) {
      return vk;
    }
  }
  return 0;
}

constexpr uint32_t ModifiersFromState(unsigned gdkState) {
  uint32_t mods = 0;
  if ((gdkState & modmask::Control) != 0) mods |= kModCtrl;
  if ((gdkState & modmask::Alt) != 0) mods |= kModAlt;
  if ((gdkState & modmask::Shift) != 0) mods |= kModShift;
  return mods;
}

}  // namespace velton::platform
