// Portuguese texts of Qt's standard buttons, boxes and dialogs.
#include "shell/translations/TextosPortugues.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Works on its own copy, since QString::remove edits in place. Every '&' goes, so "&Sim" and "Sim"
// compare equal and a test using this doesn't depend on which letter carries the shortcut.
QString SemAtalho(QString s) {
    return s.remove(QLatin1Char('&'));
}

// findChildren searches at any depth, so button boxes nested inside a dialog's layout are found
// too. The texts come back sorted because the order of the buttons varies with the platform's
// style; expected lists must therefore be written sorted as well.
QStringList TextosDosBotoes(QWidget *w) {
    QStringList textos;
    for (auto *box : w->findChildren<QDialogButtonBox *>())
        for (QAbstractButton *b : box->buttons())
            textos << SemAtalho(b->text());
    textos.sort();
    return textos;
}

class TextosPortuguesTest : public ::testing::Test {
protected:
    // Runs once, before the suite's first test, and needs the application object to exist already,
    // since qApp is dereferenced here. Nothing in these tests takes the texts out again.
    static void SetUpTestSuite() { InstalarTextosPortugues(*qApp); }
};

TEST_F(TextosPortuguesTest, QuestionBoxShowsSimAndNao) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirmação"), QStringLiteral("Continuar?"),
                    QMessageBox::Yes | QMessageBox::No);
    // show() returns at once, where exec() would wait for somebody to press a button.
    box.show();
    EXPECT_EQ(SemAtalho(box.button(QMessageBox::Yes)->text()), QStringLiteral("Sim"));
    EXPECT_EQ(SemAtalho(box.button(QMessageBox::No)->text()), QStringLiteral("Não"));
    box.hide();
}

TEST_F(TextosPortuguesTest, StandardButtonsOfBoxesAreInPortuguese) {
    struct Caso {
        QDialogButtonBox::StandardButton botao;
        const char *texto;
    } casos[] = {
        {QDialogButtonBox::Ok, "OK"},
        {QDialogButtonBox::Cancel, "Cancelar"},
        {QDialogButtonBox::Abort, "Abortar"},
        {QDialogButtonBox::Retry, "Repetir"},
        {QDialogButtonBox::Ignore, "Ignorar"},
        {QDialogButtonBox::Close, "Fechar"},
        {QDialogButtonBox::Help, "Ajuda"},
        {QDialogButtonBox::YesToAll, "Sim para Todos"},
        {QDialogButtonBox::NoToAll, "Não para Todos"},
        {QDialogButtonBox::Save, "Salvar"},
    };
    // Each box is built with just the button under test, so button() finds it, and one wrong text
    // doesn't stop the others from being checked.
    for (const auto &c : casos) {
        QDialogButtonBox box(c.botao);
        EXPECT_EQ(SemAtalho(box.button(c.botao)->text()), QString::fromUtf8(c.texto));
    }
}

TEST_F(TextosPortuguesTest, FileDialogButtonsAreInPortuguese) {
    QFileDialog abrir(nullptr, QStringLiteral("Abrir"));
    // A native dialog would have no Qt button boxes for TextosDosBotoes to find, so the option has
    // to be set before the dialog is shown.
    abrir.setOption(QFileDialog::DontUseNativeDialog);
    abrir.setAcceptMode(QFileDialog::AcceptOpen);
    abrir.show();
    EXPECT_EQ(TextosDosBotoes(&abrir), QStringList({"Abrir", "Cancelar"}));
    abrir.hide();

    QFileDialog salvar(nullptr, QStringLiteral("Salvar"));
    salvar.setOption(QFileDialog::DontUseNativeDialog);
    // The accept mode picks the text of the accepting button; the caption given above only sets
    // the window's title.
    salvar.setAcceptMode(QFileDialog::AcceptSave);
    salvar.show();
    EXPECT_EQ(TextosDosBotoes(&salvar), QStringList({"Cancelar", "Salvar"}));
    salvar.hide();
}

// The folder picker without a caption of its own (the generation screen's) is titled as the old
// platform's directory selection read in Portuguese.
TEST_F(TextosPortuguesTest, AFolderPickerWithoutCaptionIsTitledSelecioneUmDiretorio) {
    QFileDialog pasta;
    pasta.setOption(QFileDialog::DontUseNativeDialog);
    // With no caption, Qt picks the title from the accept mode and the file mode, so without
    // Directory the dialog would carry the title for opening files.
    pasta.setFileMode(QFileDialog::Directory);
    pasta.setOption(QFileDialog::ShowDirsOnly);
    pasta.show();
    EXPECT_EQ(pasta.windowTitle(), QStringLiteral("Selecione um diretório"));
    pasta.hide();
}

TEST_F(TextosPortuguesTest, KeyNamesAndBoxButtonsReadAsTheProgramsOwnTexts) {
    // Context and original text together are the key, and here the '&' counts: it is part of the
    // original looked up and of the answer compared. A translation may have one where the original
    // has none, as "Abort" giving "&Abortar".
    struct Caso {
        const char *contexto, *original, *portugues;
    } casos[] = {
        {"QShortcut", "Space", "Espaço"},       {"QShortcut", "End", "Fim"},
        {"QShortcut", "Home", "Início"},        {"QShortcut", "Left", "Esquerda"},
        {"QShortcut", "Up", "Cima"},            {"QShortcut", "Right", "Direita"},
        {"QShortcut", "Down", "Baixo"},         {"QPlatformTheme", "&Yes", "&Sim"},
        {"QPlatformTheme", "&No", "&Não"},      {"QPlatformTheme", "Cancel", "Cancelar"},
        {"QPlatformTheme", "Help", "&Ajuda"},   {"QPlatformTheme", "N&o to All", "N&ão para Todos"},
        {"QPlatformTheme", "Yes to &All", "Sim para &Todos"},
        {"QPlatformTheme", "Abort", "&Abortar"}, {"QPlatformTheme", "Retry", "&Repetir"},
        {"QPlatformTheme", "Ignore", "&Ignorar"}, {"QPlatformTheme", "Close", "&Fechar"},
        {"QWizard", "&Help", "&Ajuda"},
        {"QColorDialog", "&Custom colors", "&Cores customizadas"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(QCoreApplication::translate(c.contexto, c.original), QString::fromUtf8(c.portugues))
            << c.contexto << ": " << c.original;
    // What a shortcut shows is built from those names.
    EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_End).toString(QKeySequence::NativeText),
              QStringLiteral("Ctrl+Fim"));
    // NativeText is the form that uses translated key names; PortableText would keep "Home" in any
    // language.
    EXPECT_EQ(QKeySequence(Qt::Key_Home).toString(QKeySequence::NativeText), QStringLiteral("Início"));
}

TEST_F(TextosPortuguesTest, AMessageWithAnArgumentShowsItInThePortugueseTextAndAnUnknownTextStaysAsIs) {
    // The lookup uses the text with %1 still in it, line break included, and arg() fills in the
    // name only afterwards. Putting the name in first would make a text that no table holds.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                  .arg(QStringLiteral("balanco.txt")),
              QStringLiteral("balanco.txt já existe.\nDeseja substituí-lo?"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog",
                                          "%1\nFile not found.\nPlease verify the correct file name was given.")
                  .arg(QStringLiteral("C:/x.txt")),
              QStringLiteral("C:/x.txt\nArquivo não encontrado.\nVerifique se o nome do arquivo está correto."));
    // When no translator answers, QCoreApplication::translate gives back the original, so a text
    // missing from the tables shows untranslated instead of blank.
    EXPECT_EQ(QCoreApplication::translate("QShortcut", "Texto que nenhuma tabela traz"),
              QStringLiteral("Texto que nenhuma tabela traz"));
}

// Uses no fixture: the table and a translator object of its own are asked directly, so no other
// installed translator can supply an answer.
TEST(TextosPortuguesTabela, OwnTableKeepsEveryPlaceholderInOrderAndAnswersAlone) {
    // Matches Qt's numbered arguments and the printf forms %s, %d and %x. "Are you sure you want
    // to delete '%1'?" gives the list ["%1"].
    static const QRegularExpression marcador(QStringLiteral("%[0-9]+|%[sdx]"));
    auto marcadores = [](const QString &s) {
        QStringList m;
        for (auto it = marcador.globalMatch(s); it.hasNext();)
            m << it.next().captured();
        return m;
    };
    // Lists are compared, so order counts as well as presence: a translation with %2 before %1
    // fails against an original with %1 before %2, although arg() would accept it.
    for (const TTextoPortugues &t : TTextosPortugues::Tabela())
        EXPECT_EQ(marcadores(QString::fromUtf8(t.Original)), marcadores(QString::fromUtf8(t.Portugues)))
            << t.Contexto << ": " << t.Original;

    TTextosPortugues proprios;
    EXPECT_EQ(proprios.translate("QPlatformTheme", "&Yes"), QStringLiteral("&Sim"));
    EXPECT_EQ(proprios.translate("QFileDialog", "Are you sure you want to delete '%1'?"),
              QStringLiteral("Deseja realmente excluir '%1'?"));
    // Unknown texts are left to the next translator.
    EXPECT_TRUE(proprios.translate("QPlatformTheme", "Texto que não existe").isNull());
    // The same "&Yes" was answered above under QPlatformTheme, which shows that the context is
    // part of the key.
    EXPECT_TRUE(proprios.translate("OutroContexto", "&Yes").isNull());
}

} // namespace
