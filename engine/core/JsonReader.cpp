/*
 * Parses JSON text in one forward pass by recursive descent. ReadWellFormedJson makes a Reader and
 * calls Document, which calls Value; Value picks a parse method by the next character, and Object
 * and Array call back into Value for their contents. The parse methods share the cursor _p, move
 * it past what they accept and return false at the first problem. That false travels up through
 * the callers until ReadWellFormedJson returns nothing. A Reader serves one text only, as the
 * cursor is not rewound.
 */
#include "engine/core/JsonReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Recursive descent over the text. Members and items gather on shared stacks while a container is
// open and move into it, sized once, when it closes: no container grows element by element.
class Reader {
 public:
  // Keeps pointers into the text and copies nothing, so the characters must stay alive while the
  // Reader runs.
  Reader(std::string_view text, int maxDepth)
      : _p(text.data()), _end(text.data() + text.size()), _maxDepth(maxDepth) {}

  // Depth starts at 0 and each container adds one: with maxDepth 1, "[1]" is read and "[[1]]" is
  // refused.
  bool Document(Json& out) {
    SkipSpace();
    if (!Value(out, 0)) return false;
    SkipSpace();
    // Anything but whitespace after the first value refuses the whole text, so "1 2" fails here.
    return _p == _end;
  }

 private:
  void SkipSpace() {
    while (_p != _end && (*_p == ' ' || *_p == '\n' || *_p == '\r' || *_p == '\t')) ++_p;
  }

  bool Literal(std::string_view word) {
    // The length is compared first, so the view never reaches past _end. What follows the word is
    // left to the caller: "truex" passes here and fails where a separator or the end is needed.
    if (static_cast<size_t>(_end - _p) < word.size() || std::string_view(_p, word.size()) != word)
      return false;
    _p += word.size();
    return true;
  }

  bool Value(Json& out, int depth) {
    if (_p == _end) return false;
    switch (*_p) {
      case '{':
        return Object(out, depth + 1);
      case '[':
        return Array(out, depth + 1);
      case '"': {
        std::string s;
        if (!String(s)) return false;
        out = Json(std::move(s));
        return true;
      }
      case 't':
        // The value is set before the word is checked, so `out` means something only when the call
        // returns true.
        out = true;
        return Literal("true");
      case 'f':
        out = false;
        return Literal("false");
      case 'n':
        out = nullptr;
        return Literal("null");
      default:
        return Number(out);
    }
  }

  bool Object(Json& out, int depth) {
    if (depth > _maxDepth) return false;
    if (OpensEmpty('}')) {
      out = Json::object();
      return true;
    }
    // Members of enclosing objects lie below this index and this object's own from it on. An index
    // stays valid when a nested object makes the vector reallocate; an iterator would not.
    const size_t first = _members.size();
    for (;;) {
      SkipSpace();
      // A key is required after a comma as well, so a trailing comma as in {"a":1,} is refused.
      if (_p == _end || *_p != '"') return Abandon(first);
      std::string key;
      if (!String(key)) return Abandon(first);
      SkipSpace();
      if (_p == _end || *_p != ':') return Abandon(first);
      ++_p;
      SkipSpace();
      // Read into a local first: a nested object uses the same stack above `first` and has cut it
      // back by the time Value returns.
      Json value;
      if (!Value(value, depth)) return Abandon(first);
      // A repeated member keeps its first place and takes the last value, as the general parser does.
      auto same = std::find_if(_members.begin() + static_cast<std::ptrdiff_t>(first), _members.end(),
                               [&](const auto& member) { return member.first == key; });
      if (same != _members.end()) {
        same->second = std::move(value);
      } else {
        _members.emplace_back(std::move(key), std::move(value));
      }
      SkipSpace();
      if (_p == _end) return Abandon(first);
      if (*_p == ',') {
        ++_p;
        continue;
      }
      if (*_p != '}') return Abandon(first);
      ++_p;
      break;
    }
    out = Json::object();
    auto& members = out.get_ref<Json::object_t&>();
    members.reserve(_members.size() - first);
    for (size_t i = first; i < _members.size(); ++i) {
      // Appends through the underlying vector, because the ordered map's own emplace searches for
      // an equal key at each insertion, and repeated keys are already merged above.
      members.Json::object_t::Container::emplace_back(std::move(_members[i].first),
                                                      std::move(_members[i].second));
    }
    // Drops the moved-from entries and leaves those of the enclosing objects in place.
    _members.resize(first);
    return true;
  }

  bool Array(Json& out, int depth) {
    if (depth > _maxDepth) return false;
    if (OpensEmpty(']')) {
      out = Json::array();
      return true;
    }
    // In "[1,[2,3]]" the inner array starts at first = 1, stacks its two items above the outer 1,
    // and cuts the stack back to one entry before it is pushed there itself.
    const size_t first = _items.size();
    for (;;) {
      SkipSpace();
      Json value;
      if (!Value(value, depth)) {
        _items.resize(first);
        return false;
      }
      _items.push_back(std::move(value));
      SkipSpace();
      if (_p != _end && *_p == ',') {
        ++_p;
        continue;
      }
      if (_p == _end || *_p != ']') {
        _items.resize(first);
        return false;
      }
      ++_p;
      break;
    }
    out = Json::array();
    auto& items = out.get_ref<Json::array_t&>();
    items.reserve(_items.size() - first);
    for (size_t i = first; i < _items.size(); ++i) items.push_back(std::move(_items[i]));
    _items.resize(first);
    return true;
  }

  // Steps past a container's opening bracket; true (and past `close` too) when it is empty.
  bool OpensEmpty(char close) {
    ++_p;
    SkipSpace();
    if (_p == _end || *_p != close) return false;
    ++_p;
    return true;
  }

  // Removes the members gathered since `first`, so a failing object leaves the stack as it found
  // it.
  bool Abandon(size_t first) {
    _members.resize(first);
    return false;
  }

  static int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  // Needs exactly four hex digits and moves the cursor only on success.
  bool Hex4(unsigned& code) {
    if (_end - _p < 4) return false;
    code = 0;
    for (int i = 0; i < 4; ++i) {
      const int h = Hex(_p[i]);
      if (h < 0) return false;
      code = code * 16 + static_cast<unsigned>(h);
    }
    _p += 4;
    return true;
  }

  // The lead byte carries the top bits and each later byte six more: 0xE9 becomes 0xC3 0xA9.
  // Escape passes no surrogates and nothing above 0x10FFFF.
  static void AppendUtf8(std::string& s, unsigned code) {
    if (code < 0x80) {
      s += static_cast<char>(code);
    } else if (code < 0x800) {
      s += static_cast<char>(0xC0 | (code >> 6));
      s += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      s += static_cast<char>(0xE0 | (code >> 12));
      s += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      s += static_cast<char>(0xF0 | (code >> 18));
      s += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      s += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  bool Escape(std::string& s) {
    if (_p == _end) return false;
    const char c = *_p++;
    switch (c) {
      case '"':
      case '\\':
      case '/':
        s += c;
        return true;
      case 'b':
        s += '\b';
        return true;
      case 'f':
        s += '\f';
        return true;
      case 'n':
        s += '\n';
        return true;
      case 'r':
        s += '\r';
        return true;
      case 't':
        s += '\t';
        return true;
      case 'u': {
        unsigned code = 0;
        if (!Hex4(code)) return false;
        if (code >= 0xDC00 && code <= 0xDFFF) return false;  // a low surrogate alone
        if (code >= 0xD800 && code <= 0xDBFF) {
          unsigned low = 0;
          if (_end - _p < 2 || _p[0] != '\\' || _p[1] != 'u') return false;
          _p += 2;
          if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
          code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(s, code);
        return true;
      }
      default:
        return false;
    }
  }

  // One well-formed UTF-8 sequence (no overlong forms, no surrogates, at most U+10FFFF).
  bool Utf8(std::string& s) {
    const auto lead = static_cast<unsigned char>(*_p);
    int follow = 0;
    // These bounds apply to the second byte only. The narrower ones below exclude overlong forms
    // after 0xE0 and 0xF0, surrogates after 0xED, and values above U+10FFFF after 0xF4.
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      follow = 1;
    } else if (lead == 0xE0) {
      follow = 2;
      lo = 0xA0;
    } else if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) {
      follow = 2;
    } else if (lead == 0xED) {
      follow = 2;
      hi = 0x9F;
    } else if (lead == 0xF0) {
      follow = 3;
      lo = 0x90;
    } else if (lead >= 0xF1 && lead <= 0xF3) {
      follow = 3;
    } else if (lead == 0xF4) {
      follow = 3;
      hi = 0x8F;
    } else {
      return false;
    }
    // The lead byte counts too, so with follow = 2 at least three bytes must remain.
    if (_end - _p <= follow) return false;
    for (int i = 1; i <= follow; ++i) {
      const auto b = static_cast<unsigned char>(_p[i]);
      if (b < lo || b > hi) return false;
      lo = 0x80;
      hi = 0xBF;
    }
    s.append(_p, static_cast<size_t>(follow) + 1);
    _p += follow + 1;
    return true;
  }

  // Expects the cursor on the opening quote, which the callers have checked. Text is appended to
  // `s`, which may hold a partial string on failure.
  bool String(std::string& s) {
    ++_p;  // opening quote
    for (;;) {
      const char* run = _p;
      // Plain ASCII is copied as one run; the loop stops at whatever needs a closer look.
      while (_p != _end) {
        const auto c = static_cast<unsigned char>(*_p);
        if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
        ++_p;
      }
      s.append(run, static_cast<size_t>(_p - run));
      if (_p == _end) return false;
      const auto c = static_cast<unsigned char>(*_p);
      if (c == '"') {
        ++_p;
        return true;
      }
      if (c == '\\') {
        ++_p;
        if (!Escape(s)) return false;
      } else if (c >= 0x80) {
        if (!Utf8(s)) return false;
      } else {
        return false;  // a control character must be escaped
      }
    }
  }

  static bool Digit(char c) { return c >= '0' && c <= '9'; }

  // Checks the JSON grammar by hand, since from_chars alone would take forms such as "1." that
  // JSON forbids. A leading zero ends the integer part, so "01" leaves the cursor on the 1 and the
  // caller refuses it.
  bool Number(Json& out) {
    const char* start = _p;
    const bool negative = _p != _end && *_p == '-';
    if (negative) ++_p;
    if (_p == _end || !Digit(*_p)) return false;
    if (*_p == '0') {
      ++_p;
    } else {
      while (_p != _end && Digit(*_p)) ++_p;
    }
    // A fraction or exponent makes the number a float whatever its value: 100 is stored as
    // unsigned, -100 as signed and 1e2 as a double.
    bool integral = true;
    if (_p != _end && *_p == '.') {
      integral = false;
      ++_p;
      if (_p == _end || !Digit(*_p)) return false;
      while (_p != _end && Digit(*_p)) ++_p;
    }
    if (_p != _end && (*_p == 'e' || *_p == 'E')) {
      integral = false;
      ++_p;
      if (_p != _end && (*_p == '+' || *_p == '-')) ++_p;
      if (_p == _end || !Digit(*_p)) return false;
      while (_p != _end && Digit(*_p)) ++_p;
    }
    if (integral) {
      // Beyond 64 bits the general parser falls back to a double; leave such text to it.
      if (negative) {
        int64_t v = 0;
        const auto r = std::from_chars(start, _p, v);
        if (r.ec != std::errc() || r.ptr != _p) return false;
        out = v;
      } else {
        uint64_t v = 0;
        const auto r = std::from_chars(start, _p, v);
        if (r.ec != std::errc() || r.ptr != _p) return false;
        out = v;
      }
      return true;
    }
    double d = 0;
    const auto r = std::from_chars(start, _p, d);
    if (r.ec != std::errc() || r.ptr != _p || !std::isfinite(d)) return false;
    out = d;
    return true;
  }

  // Never passes _end; each read through it follows a check that characters remain.
  const char* _p;
  const char* _end;
  int _maxDepth;
  std::vector<std::pair<std::string, Json>> _members;
  std::vector<Json> _items;
};

}  // namespace

std::optional<Json> ReadWellFormedJson(std::string_view text, int maxDepth) {
  Reader reader(text, maxDepth);
  Json out;
  if (!reader.Document(out)) return std::nullopt;
  return out;
}

}  // namespace engine
