#pragma once

/// The back end's words for filter terms and query texts.
namespace framework::Condition {

// Between a field and a value.
inline constexpr char EQUAL[] = "=";
inline constexpr char NOT_EQUAL[] = "<>";
inline constexpr char GREATOR[] = ">";
inline constexpr char GREATOR_OR_EQUAL[] = ">=";
inline constexpr char LESSER[] = "<";
inline constexpr char LESSER_OR_EQUAL[] = "<=";
inline constexpr char IS[] = "is";
inline constexpr char IS_NOT[] = "is not";
inline constexpr char IS_NULL[] = "is null";
inline constexpr char IS_NOT_NULL[] = "is not null";
inline constexpr char LIKE[] = "like";
inline constexpr char NOT_LIKE[] = "not like";
inline constexpr char IN[] = "in";
inline constexpr char NOT_IN[] = "not_in";

// Between terms.
inline constexpr char AND[] = "and";
inline constexpr char AND_BEGIN_GROUP[] = "and (";
inline constexpr char AND_DOUBLE_BEGIN_GROUP[] = "and ((";
inline constexpr char END_GROUP_AND_BEGIN_GROUND[] = ") and (";
inline constexpr char BEGIN_GROUP_AND[] = ") and";
inline constexpr char OR[] = "or";
inline constexpr char OR_BEGIN_GROUP[] = "or (";
inline constexpr char OR_DOUBLE_BEGIN_GROUP[] = "or (";
inline constexpr char END_GROUP_OR_BEGIN_GROUND[] = ") or (";
inline constexpr char BEGIN_GROUP_OR[] = ") or";
inline constexpr char END_GROUP[] = ")";
inline constexpr char DOUBLE_END_GROUP[] = "))";

} // namespace framework::Condition
