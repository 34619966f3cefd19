#pragma once

/// Declares a record's fields, once, as (type, name) or (type, name, start value). The list gives the members
/// and JSON in both directions (Json.h) with each name as its key, in this order.
///
///     struct Addversion {
///         ZORVIK_FIELDS((QString, url), (int, version, 21))
///     };
#define ZORVIK_FIELDS(...)                                                                                   \
    ZORVIK_EACH(ZORVIK_DECLARE_FIELD, __VA_ARGS__)                                                           \
    template <class Self, class Visitor>                                                                     \
    static void visitFields(Self& record_, Visitor&& visit_) {                                               \
        ZORVIK_EACH(ZORVIK_VISIT_FIELD, __VA_ARGS__)                                                         \
    }

#define ZORVIK_DECLARE_FIELD(type, name, ...) type name{__VA_ARGS__};
#define ZORVIK_VISIT_FIELD(type, name, ...) visit_(#name, record_.name);

// Applies a macro to each parenthesised argument. Every rescan handles one more, up to about 85.
#define ZORVIK_EACH(macro, ...) ZORVIK_RESCAN(ZORVIK_EACH_STEP(macro, __VA_ARGS__))
#define ZORVIK_EACH_STEP(macro, first, ...)                                                                  \
    macro first __VA_OPT__(ZORVIK_EACH_AGAIN ZORVIK_PARENS(macro, __VA_ARGS__))
#define ZORVIK_EACH_AGAIN() ZORVIK_EACH_STEP
#define ZORVIK_PARENS ()
#define ZORVIK_RESCAN(...) ZORVIK_RESCAN2(ZORVIK_RESCAN2(ZORVIK_RESCAN2(ZORVIK_RESCAN2(__VA_ARGS__))))
#define ZORVIK_RESCAN2(...) ZORVIK_RESCAN1(ZORVIK_RESCAN1(ZORVIK_RESCAN1(ZORVIK_RESCAN1(__VA_ARGS__))))
#define ZORVIK_RESCAN1(...) ZORVIK_RESCAN0(ZORVIK_RESCAN0(ZORVIK_RESCAN0(ZORVIK_RESCAN0(__VA_ARGS__))))
#define ZORVIK_RESCAN0(...) __VA_ARGS__
