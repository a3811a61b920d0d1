#pragma once
// Fresh copies of the suite's databases for one test group. The databases are built once per test
// run from db/ (CTest fixture build_test_dbs into $ZUVGO_TEST_DBS); without that folder they are built
// here on first use.
#include "foundation/db/DatabaseBuilder.h"
#include "foundation/db/FDConnection.h"

#include <QTemporaryDir>
#include <memory>

class TTestDatabases {
public:
    TTestDatabases();
    QString Folder() const { return m_dir.path(); }
    // Path of a copy of the database (copied on first call; an accounting database of an exercise
    // not built ahead is a copy of the 2026 one).
    QString Path(TSuiteDatabase db, int exercicio = 2026);
    // A connection (not yet open) to a copy, on the given back end.
    std::unique_ptr<TFDConnection> Connect(TSuiteDatabase db, TDbBackend backend = TDbBackend::Soci,
                                           int exercicio = 2026);
    // Folder holding the pristine databases.
    static QString PristineFolder();

private:
    QTemporaryDir m_dir;
};

// One row of a fixture: the values bound by name.
void InserirLinha(TFDConnection &c, const QString &tabela, const QVariantMap &valores);

// Both back ends, for parameterised tests.
inline const TDbBackend kBackends[] = {TDbBackend::Soci, TDbBackend::QtSql};
