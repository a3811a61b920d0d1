// Parameter bag, method results and how a window shows them.
#include "foundation/core/Parametros.h"
#include "foundation/core/RecordingDialogService.h"
#include "foundation/core/RespostaMetodo.h"
#include "foundation/ui/FrmBaseZUVGO.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

// Values of any added type become text when they are stored: 12 is kept as "12", true as "S" and
// false as "N". The typed readers then parse that text, so the checks below cover both the stored
// form and the conversion back.
TEST(Parametros, ValuesAreTextUnderCaseInsensitiveNames) {
    auto p = TParametros::New();
    p->Add(QStringLiteral("Entidade"), 12)
        .Add(QStringLiteral("ATIVO"), true)
        .Add(QStringLiteral("nome"), "Câmara");
    p->Add(QStringLiteral("Inativo"), false).Add(QStringLiteral("texto"), QStringLiteral("12a"));
    p->Add(QStringLiteral("espacos"), QStringLiteral("  s "));

    EXPECT_EQ(p->AsString(QStringLiteral("entidade")), QStringLiteral("12"));
    EXPECT_EQ(p->AsInteger(QStringLiteral("ENTIDADE")), 12);
    EXPECT_EQ(p->AsString(QStringLiteral("ativo")), QStringLiteral("S"));
    EXPECT_EQ(p->AsString(QStringLiteral("inativo")), QStringLiteral("N"));
    EXPECT_EQ(p->AsString(QStringLiteral("NOME")),
              QStringLiteral("Câmara")); // a literal is text, not a Boolean
    // Expected readings of one stored text as an integer and as a Boolean. Text that is not wholly
    // a number gives -1, so "12a" is not cut to 12. The Boolean is true for "S" once blanks and
    // letter case are ignored, which is why "  s " counts, while "12" is false. A missing name
    // gives the same -1 and false as an unreadable value.
    struct {
        const char *nome;
        int inteiro;
        bool booleano;
    } casos[] = {
        {"ausente", -1, false}, {"texto", -1, false},  {"ativo", -1, true},
        {"inativo", -1, false}, {"espacos", -1, true}, {"entidade", 12, false},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(p->AsInteger(QString::fromUtf8(c.nome)), c.inteiro) << c.nome;
        EXPECT_EQ(p->AsBoolean(QString::fromUtf8(c.nome)), c.booleano) << c.nome;
    }
    EXPECT_EQ(p->AsString(QStringLiteral("ausente")), QString());

    p->Add(QStringLiteral("ENTIDADE"), 7); // replaces, whatever the case
    EXPECT_EQ(p->AsInteger(QStringLiteral("entidade")), 7);
    // Six distinct names were added before the second "ENTIDADE", and replacing a value must not
    // raise the count to seven.
    EXPECT_EQ(p->Count(), 6);
}

TEST(RespostaMetodo, StartsAsSuccessAndErrorsAppendLines) {
    auto r = TRespostaMetodo::New();
    EXPECT_EQ(r->GetTipoResposta(), TTipoResposta::trSucesso);
    EXPECT_TRUE(r->GetMensagem().isEmpty());
    r->AdicionarMensagem(QStringLiteral("Primeira"));
    // An error both appends its line and turns the whole result into an error; the control name is
    // optional.
    r->Erro(QStringLiteral("Informe o nome."), QStringLiteral("edtNome"));
    r->Erro(QStringLiteral("Informe a data."));
    EXPECT_EQ(r->GetTipoResposta(), TTipoResposta::trErro);
    EXPECT_EQ(r->GetMensagem(), QStringLiteral("Primeira\nInforme o nome.\nInforme a data."));
    // The later error named no control, and it must not wipe the one recorded by the earlier
    // error.
    EXPECT_EQ(r->GetComponenteFocus(), QStringLiteral("edtNome"));
    // Success follows the type alone: it can be set back although error lines were added before.
    r->SetTipoResposta(TTipoResposta::trSucesso);
    EXPECT_TRUE(r->Sucesso());
}

class ManipulaResposta : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the recorder is in place before
    // the window exists and outlives it.
    TRecordingDialogService::TScope rec;
    TFrmBaseZUVGO janela;
    QLineEdit *edtNome = nullptr;
    QLineEdit *edtOutro = nullptr;
    void SetUp() override {
        auto *lay = new QVBoxLayout(&janela);
        edtOutro = new QLineEdit(&janela);
        // The object name is what an error result refers to, so a control without one could not be
        // found by the handler.
        edtOutro->setObjectName(QStringLiteral("edtOutro"));
        edtNome = new QLineEdit(&janela);
        edtNome->setObjectName(QStringLiteral("edtNome"));
        lay->addWidget(edtOutro);
        lay->addWidget(edtNome);
        janela.show();
        janela.activateWindow();
        // Focus starts on the other control, so a test can tell a moved focus from one that
        // stayed.
        edtOutro->setFocus();
    }
};

TEST_F(ManipulaResposta, SuccessShowsItsMessageOnlyWhenNotBlank) {
    auto m = janela.GetManipulaRespostaMetodo();
    EXPECT_TRUE(m->Manipular(TRespostaMetodo::New()));
    EXPECT_EQ(rec->Count(), 0);
    auto ok = TRespostaMetodo::New();
    ok->AdicionarMensagem(QStringLiteral("Registro gravado com Sucesso!!!"));
    EXPECT_TRUE(m->Manipular(ok));
    ASSERT_EQ(rec->Count(), 1);
    EXPECT_EQ(rec->Last().Title, QStringLiteral("Informação"));
    EXPECT_EQ(rec->Last().Text, QStringLiteral("Registro gravado com Sucesso!!!"));
}

TEST_F(ManipulaResposta, ErrorShowsTheMessageAndFocusesTheNamedControl) {
    auto r = TRespostaMetodo::New();
    // The name differs in case from the object name "edtNome", so the lookup has to ignore case.
    r->Erro(QStringLiteral("Informe o nome."), QStringLiteral("EDTNOME"));
    EXPECT_FALSE(janela.GetManipulaRespostaMetodo()->Manipular(r));
    ASSERT_EQ(rec->Count(), 1);
    EXPECT_EQ(rec->Last().Title, QStringLiteral("Erro"));
    EXPECT_EQ(rec->Last().Text, QStringLiteral("Informe o nome."));
    // Asking the window for its focus child, not the application, gives an answer even if the
    // desktop never activates the window.
    EXPECT_EQ(janela.focusWidget(), edtNome);
}

TEST_F(ManipulaResposta, ADisabledControlDoesNotTakeTheFocus) {
    edtNome->setEnabled(false);
    auto r = TRespostaMetodo::New();
    r->Erro(QStringLiteral("Informe o nome."), QStringLiteral("edtNome"));
    EXPECT_FALSE(janela.GetManipulaRespostaMetodo()->Manipular(r));
    EXPECT_EQ(janela.focusWidget(), edtOutro);
}
