// The period of the procurement members' send lists: the process's year followed by the two digits
// of its month, read as text against the chosen year and month.
#include "court/layouts/DMDispensa.h"
#include "court/layouts/DMLicitacaoFase1.h"
#include "court/layouts/DMLicitacaoFase2.h"
#include "LicitacaoFixture.h"

#include <functional>

namespace {

class ListasLicitacaoTest : public LicitacaoTest {};

TEST_F(ListasLicitacaoTest, AProcessWithABlankYearDoesNotStopTheSendListOfItsLayout) {
    // Each process is otherwise due for its layout; its blank year reads as the month alone ("01"),
    // which comes before March 2021, so it is offered after the processes of every year.
    const struct {
        const char *caso;
        const char *sql;
        std::function<std::unique_ptr<TDMLayoutColare>()> criar;
        QStringList esperados;
    } casos[] = {
        {"waiver",
         "INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, DATAE, CODMOD, MODLIC, COMP, "
         "LIBERACOMPRA) VALUES (1, 30, 30, 1, '000030/21', '', '2021-01-20', 1, 'DI01', '3', 'S')",
         [this] { return std::unique_ptr<TDMLayoutColare>(Layout<TDMDispensa>()); },
         {"10", "11", "12", "50", "30"}},
        {"bidding phase 1",
         "INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, DATAE, CODMOD, MODLIC, COMP) "
         "VALUES (1, 31, 31, 1, '000031/21', '', '2021-01-20', 4, 'PP01', '3')",
         [this] { return std::unique_ptr<TDMLayoutColare>(Layout<TDMLicitacaoFase1>()); },
         {"16", "61", "68", "60", "31"}},
        {"bidding phase 2",
         "INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, DATAE, DTENV, CODMOD, MODLIC, "
         "COMP, CODTCE, AUTORIZACAO_TCE, ENVIOTCE) VALUES (1, 32, 32, 1, '000032/21', '', '2021-01-10', "
         "'2021-01-20', 4, 'PP01', '5', '8200', '8200', 'L1')",
         [this] { return std::unique_ptr<TDMLayoutColare>(Layout<TDMLicitacaoFase2>()); },
         {"32"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        conn->ExecSQL(QString::fromLatin1(c.sql));
        const auto dm = c.criar();
        ASSERT_NO_THROW(dm->ListarRegistrosEnvio("03", "2021"));
        EXPECT_EQ(Numlics(dm->qryVisualizaEnvio), c.esperados);
    }
}

} // namespace
