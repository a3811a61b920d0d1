#pragma once
// The old dataset filter syntax, parsed by recursive descent into a tree evaluated per row:
//   comparisons = <> < > <= >=, AND OR NOT, parentheses, X IS [NOT] NULL, [NOT] LIKE with % and _,
//   [NOT] IN (...), + - * /, functions UPPER LOWER TRIM TRIMLEFT TRIMRIGHT SUBSTRING YEAR MONTH DAY,
//   'text' literals ('' is an apostrophe), numbers with '.', TRUE/FALSE/NULL,
//   field names bare, in [brackets] or in "double quotes".
// A text literal ending in '*' on the right of = or <> compares as a prefix unless foNoPartialCompare.
#include "foundation/data/ClientDataSet.h"
#include "foundation/data/ColumnStore.h"

#include <memory>

class TFilterExpression {
public:
    // Parses the text (names are resolved by Bind). Errors raise EDatabaseError
    // "Erro no filtro \"<expr>\": <reason>".
    explicit TFilterExpression(const QString &expr);
    ~TFilterExpression();
    TFilterExpression(const TFilterExpression &) = delete;
    TFilterExpression &operator=(const TFilterExpression &) = delete;

    QString Text() const { return m_text; }
    // Resolves the field names against the dataset's fields; an unknown one raises as a parse error.
    void Bind(const QList<TFieldDef> &fields);
    bool Bound() const { return m_bound; }
    // True when the row (values in field order) passes. NULL compared with anything fails.
    bool Matches(TRowRef row, TFilterOptions options) const;

    struct Node;

private:
    QString m_text;
    std::unique_ptr<Node> m_root;
    bool m_bound = false;
};
