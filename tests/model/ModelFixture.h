#pragma once
// A fresh accounting database per test with a small fixture script, and the connection the
// repositories are given.
#include "foundation/db/FDQuery.h"
#include "foundation/db/SqlScript.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

class ModelDbTest : public ::testing::Test {
protected:
    void SetUp() override {
        conn = dbs.Connect(TSuiteDatabase::Contabil, backend);
        conn->Open();
    }
    void TearDown() override { conn.reset(); }

    void Script(const char *sql) {
        TSqlScript::Run(*conn, QString::fromUtf8(sql), QStringLiteral("fixture"));
    }
    QVariant Scalar(const QString &sql, const QVariantMap &params = {}) {
        return conn->ExecSQLScalar(sql, params);
    }

    // SOCI unless ZUVGO_DB_BACKEND names the other back end (CTest runs the binary once per back end).
    TDbBackend backend = BackendFromName(qEnvironmentVariable("ZUVGO_DB_BACKEND", QStringLiteral("soci")));
    TTestDatabases dbs;
    std::unique_ptr<TFDConnection> conn;
};
