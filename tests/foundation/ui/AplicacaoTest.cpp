// The application object: what a click's handler throws is shown by the error handler and the program
// goes on, the next click running the handler again.
#include "foundation/ui/Aplicacao.h"
#include "foundation/core/RecordingDialogService.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// Throws different exceptions out of a button's click handler and checks which dialogs the
// application object makes of them. A recording dialog service is in place for each case, so an
// error becomes a record to read back instead of a box that waits for a user. All of it depends on
// the test program running under TAplicacaoZUVGO, which the first test checks.
TEST(AplicacaoZUVGO, TheTestsRunUnderTheModulesApplicationObject) {
    EXPECT_NE(dynamic_cast<TAplicacaoZUVGO *>(QCoreApplication::instance()), nullptr);
}

TEST(AplicacaoZUVGO, AnExceptionLeavingAClickIsShownAndTheWindowGoesOn) {
    const struct {
        const char *caso;
        std::function<void()> lanca;
        QStringList textos; // what the user reads, click after click
    } casos[] = {
        {"module error", [] { throw EZuvError(QStringLiteral("Data inicial inválida.")); },
         {"Data inicial inválida.", "Data inicial inválida."}},
        {"database error, in Portuguese",
         [] { throw EZuvError(QStringLiteral("Dynamic SQL Error\nColumn unknown\nDESPES.PRODU")); },
         {"O campo PRODU não existe na tabela. A base de dados pode estar desatualizada.",
          "O campo PRODU não existe na tabela. A base de dados pode estar desatualizada."}},
        {"standard library error", [] { throw std::runtime_error("sem memória"); },
         {"sem memória", "sem memória"}},
        {"an abort shows nothing", [] { throw EAbort(); }, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        TRecordingDialogService::TScope dialogos;
        QPushButton botao(QStringLiteral("Pesquisar"));
        int cliques = 0;
        QObject::connect(&botao, &QPushButton::clicked, [&] {
            ++cliques;
            // The exception passes through Qt's signal and event delivery before the application
            // object can catch it.
            c.lanca();
        });
        botao.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&botao));
        QTest::mouseClick(&botao, Qt::LeftButton);
        QTest::mouseClick(&botao, Qt::LeftButton);
        // A count of two shows that the first exception did not end the program or disable the
        // button.
        EXPECT_EQ(cliques, 2);
        QStringList textos;
        for (const auto &r : dialogos->Registros()) {
            EXPECT_EQ(r.Kind, TMsgDlgType::mtError);
            textos << r.Text;
        }
        // For the abort the list is empty although the handler ran twice.
        EXPECT_EQ(textos, c.textos);
    }
}

} // namespace
