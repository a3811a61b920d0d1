// Filtering the dataset: the text filter and the typed predicate.
#include "foundation/data/ClientDataSet.h"

#include "foundation/data/ClientDataSetImpl.h"
#include "foundation/data/DataValue.h"
#include "platform/Ansi.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <numeric>

using Impl = TClientDataSet::Impl;
using namespace cds;

// ---- filter

QString TClientDataSet::Filter() const {
    return d->filterText;
}

// The text is parsed and bound into a local first, so an expression that throws leaves the old
// text and filter in force. A blank text parses to nothing and removes the filter, while
// filterText still keeps it exactly as given.
void TClientDataSet::SetFilter(const QString &expr) {
    std::unique_ptr<TFilterExpression> parsed;
    if (!expr.trimmed().isEmpty()) {
        parsed = std::make_unique<TFilterExpression>(expr);
        // Without field definitions there is nothing to bind to, and the parsed expression is
        // stored unbound.
        if (!d->defs.isEmpty())
            parsed->Bind(d->defs);
    }
    CheckBrowseMode();
    d->filterText = expr;
    d->filter = std::move(parsed);
    if (d->active && d->filtered)
        d->RebuildKeep();
}

bool TClientDataSet::Filtered() const {
    return d->filtered;
}

void TClientDataSet::SetFiltered(bool on) {
    // An unchanged switch returns before CheckBrowseMode, so a pending edit is not touched and the
    // view is not rebuilt.
    if (on == d->filtered)
        return;
    CheckBrowseMode();
    d->filtered = on;
    if (d->active)
        d->RebuildKeep();
}

TFilterOptions TClientDataSet::FilterOptions() const {
    return d->filterOptions;
}

void TClientDataSet::SetFilterOptions(TFilterOptions o) {
    if (o == d->filterOptions)
        return;
    CheckBrowseMode();
    d->filterOptions = o;
    if (d->active && d->filtered)
        d->RebuildKeep();
}

// Names and texts pair up by position. Every name is resolved before any member changes, so an
// unknown field leaves the previous key whole.
void TClientDataSet::SetFilterKey(const QStringList &fields, const QStringList &texts) {
    if (fields.size() != texts.size())
        throw EDatabaseError(QStringLiteral("Filtro por chave de %1 com %2 campos e %3 valores")
                                 .arg(Name())
                                 .arg(fields.size())
                                 .arg(texts.size()));
    std::vector<int> indexes;
    for (const QString &f : fields)
        indexes.push_back(d->FieldIndexOrFail(f));
    CheckBrowseMode();
    d->filterKeyNames = fields;
    d->filterKeyFields = std::move(indexes);
    d->filterKeyTexts = texts;
    if (d->active && d->filtered)
        d->RebuildKeep();
}

// The predicate replaces the previous one at once, but the view is rebuilt only while the dataset
// is open with filtering on.
void TClientDataSet::SetFilterPredicate(std::function<bool(TClientDataSet &)> pred) {
    CheckBrowseMode();
    d->predicate = std::move(pred);
    if (d->active && d->filtered)
        d->RebuildKeep();
}
