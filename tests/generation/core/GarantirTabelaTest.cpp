// The generation fixtures' table helper: a missing table is created, an existing one gets only the
// columns it lacks, whatever the case their names are written in.
#include "generation/support/GeracaoFixture.h"

namespace {

class GarantirTabelaTest : public GeracaoTest {
protected:
    // The table's columns, in their order of position.
    QStringList Colunas(const QString &tabela) {
        QStringList out;
        conn->ForEachRow(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS "
                                        "WHERE RDB$RELATION_NAME = :T ORDER BY RDB$FIELD_POSITION"),
                         {{"T", tabela}}, [](const QList<TDbColumn> &) {},
                         [&](QVector<QVariant> &r) { out << r[0].toString(); });
        return out;
    }
};

TEST_F(GarantirTabelaTest, CreatesTheTableOrAddsOnlyTheColumnsItLacks) {
    const struct {
        const char *caso;
        QStringList antes; // columns of the table before the call (none: no table)
        QStringList pedidas;
        QStringList depois;
    } casos[] = {
        {"no table: created with every column", {}, {"A INTEGER", "b VARCHAR(5)"}, {"A", "B"}},
        {"an existing column named in lower case is kept, the missing one added",
         {"A INTEGER"},
         {"a INTEGER", "C SMALLINT"},
         {"A", "C"}},
        {"every column there: nothing changes", {"A INTEGER", "B INTEGER"}, {"B INTEGER", "A INTEGER"}, {"A", "B"}},
        {"a missing column asked twice is added once", {"A INTEGER"}, {"D INTEGER", "d INTEGER"}, {"A", "D"}},
    };
    int n = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const QString tabela = QStringLiteral("GARANTIDA_%1").arg(++n);
        if (!c.antes.isEmpty())
            conn->ExecDirect(QStringLiteral("CREATE TABLE %1 (%2)").arg(tabela, c.antes.join(QStringLiteral(", "))));
        GarantirTabela(*conn, tabela.toLower(), c.pedidas);
        EXPECT_EQ(Colunas(tabela), c.depois);
    }
}

} // namespace
