#pragma once

namespace corvane {

// The defined values of an enumeration, in declaration order, for draws over the whole enumeration
// (IRandomService::Enum<E>()). C++ cannot list an enumeration's values, so each enumeration that is drawn
// this way declares them once:
//   template <> struct EnumValues<Suit> {
//       static constexpr std::array values = {Suit::Clubs, Suit::Diamonds, Suit::Hearts, Suit::Spades};
//   };
template <typename E>
struct EnumValues;

}  // namespace corvane
