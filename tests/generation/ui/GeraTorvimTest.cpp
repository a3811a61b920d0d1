// The generation screen on the offscreen platform: what the user picks, sees and is told.
#include "generation/ui/GeraTorvim.h"
#include "generation/support/GeracaoFixture.h"
#include "generation/fabrica/DmGeracaoFactory.h"
#include "generation/year2018/DmArqs_2018.h"
#include "generation/year2019/DmArqs_2019.h"
#include "generation/year2020/DmArqs_2020.h"
#include "generation/year2021/DmArqs_2021.h"
#include "generation/year2022/DmArqs_2022.h"
#include "generation/year2023/DmArqs_2023.h"
#include "generation/year2024/DmArqs_2024.h"
#include "generation/year2025/DmArqs_2025.h"
#include "generation/year2026/DmArqs_2026.h"
#include "platform/IniFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Drives a real generation screen through its widgets and checks what it shows, what the dialogs
// say and which files land in the output folder. Config hands the screen a connection, a settings
// folder and a callback that builds the generator; Abre shows the screen; a test then sets the
// type, calls ComboTipoChange, makes the other choices and clicks BtnOk. The callback records what
// it built in anos and ultimo and runs escritoresExtras, so a test must set its extra writers
// before the screen asks for a generator.
class GeraTorvimTest : public GeracaoTest {
protected:
    void SetUp() override {
        // The base goes first: the rows below are added to what it prepared. Entity 1, the
        // PREFEITURA MUNICIPAL that the tests expect, is not inserted here and comes from there.
        GeracaoTest::SetUp();
        // The name is stored in mixed case while the screen shows it in capitals. The stored form
        // still matters: it decides where the entity falls when the list is ordered by name.
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 7, 'Camara Municipal', "
             "7, 2)");
        // Entities 8 and 9 exist to be left out: the expected list holds just 7 and 1, so an
        // incorporated entity and one closed before the 2026 exercise must not appear.
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, INCORPORADO) VALUES (1, 8, "
             "'ANTIGO', 8, 2, 'S')");
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, DATA_EXT) VALUES (1, 9, 'EXTINTO', "
             "9, 2, '2025-06-30')");
        QDir(m_ini.path()).mkpath(".");
    }
    // The callback captures the fixture and the connection is passed as a bare pointer, so a
    // screen built from this configuration must be gone before the fixture is. Tests that want the
    // real factory take this configuration and set CriaGerador to nullptr.
    TConfigGeraTorvim Config() {
        TConfigGeraTorvim c;
        c.Conexao = conn.get();
        c.PastaIni = m_ini.path();
        c.NomeFornecedor = "Fornecedor";
        c.CriaGerador = [this](int ano, QObject *owner,
                               const TContextoGeracao &ctx) -> std::shared_ptr<IDmGeracao> {
            // Kept for each call, not just the last, because the screen may ask for a generator
            // more than once per test; the monthly run test compares the count of 2026 with the
            // size of the list.
            anos << ano;
            // The 2026 profile with one test writer in place of the monthly files, so the screen offers
            // exactly the file the test writes.
            auto *g = new TDmArqsBase(TDmArqs_2026::Perfil2026(), ctx, owner);
            RegistraEscritorTeste(*g, "MENSAL", "EMP",
                                  "SELECT EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA = 1");
            // Runs after the default EMP writer is registered, so a test can register MENSAL/EMP
            // again and have its own writer used. The list still shows one EMP: with EMP repeated
            // and EXT and CTB added, CheckTXT counts three.
            if (escritoresExtras)
                escritoresExtras(*g);
            // A plain pointer that is not cleared when the generator goes, so compare it only
            // while the screen that owns the generator is open.
            ultimo = g;
            // With an owner the QObject parent deletes the generator, so the shared pointer gets a
            // deleter that does nothing; a normal one would delete the object a second time.
            if (owner)
                return std::shared_ptr<IDmGeracao>(g, [](IDmGeracao *) {});
            // With no parent the shared pointer is the sole owner and deletes the generator when
            // the last reference goes.
            return std::shared_ptr<IDmGeracao>(g);
        };
        return c;
    }
    // Remembers the new screen in tela, replacing the one before. A test that opens several
    // screens therefore deletes the previous one itself, since TearDown reaches just the last.
    TFrmGeraTorvim *Abre() {
        auto *f = new TFrmGeraTorvim(Config());
        tela = f;
        f->show();
        return f;
    }
    // A QPointer turns null when its object is destroyed, so this is harmless after a test that
    // deleted the screen or saw it close. Deleting here also ends the screen before the members
    // its callback uses.
    void TearDown() override { delete tela.data(); }

    // GoogleTest builds a new fixture for each test, so the settings folder starts empty and no
    // remembered choice passes from one test to another.
    QTemporaryDir m_ini;
    QPointer<TFrmGeraTorvim> tela;
    QList<int> anos;
    TDmArqsBase *ultimo = nullptr;
    std::function<void(TDmArqsBase &)> escritoresExtras; // writers a test adds to each generator
};

TEST_F(GeraTorvimTest, ListsTheEntitiesOfTheExerciseByName) {
    auto *f = Abre();
    QStringList itens;
    for (int i = 0; i < f->comboEntidade->count(); ++i)
        itens << f->comboEntidade->itemText(i);
    // The code is padded to four digits and the name put in capitals, and the order is by name,
    // not by code: CAMARA (7) comes before PREFEITURA (1).
    EXPECT_EQ(itens, QStringList({"0007-CAMARA MUNICIPAL", "0001-PREFEITURA MUNICIPAL"}));
    // The codes behind the consolidation, unpadded and in the same order as the list.
    EXPECT_EQ(f->Consolidado, "7, 1");
    // No settings file: nothing chosen, month disabled, no file list.
    EXPECT_EQ(f->ComboTipo->currentIndex(), -1);
    EXPECT_FALSE(f->ComboMes->isEnabled());
    EXPECT_EQ(f->CheckTXT->count(), 0);
    EXPECT_EQ(f->LabContaErros->text(), "...");
    EXPECT_TRUE(f->CKZIP->isChecked());
}

TEST_F(GeraTorvimTest, PickingTheBalanceAddsTheConsolidationOnce) {
    auto *f = Abre();
    // setCurrentIndex does not emit the activated signal that Qt sends for a user's pick, so the
    // helper calls the screen's handler itself after moving the box.
    auto escolhe = [&](int i) {
        f->ComboTipo->setCurrentIndex(i);
        f->ComboTipoChange();
    };
    // Picked twice on purpose: the two entities plus one consolidation make 3, and a handler that
    // added the item again would give 4.
    escolhe(3);
    escolhe(3);
    EXPECT_EQ(f->comboEntidade->count(), 3);
    EXPECT_EQ(f->comboEntidade->findText("CONSOLIDADO (TODAS AS ENTIDADES)"), 2);
    EXPECT_FALSE(f->ComboMes->isEnabled());
    // Going from the balance to the monthly type takes the consolidation out and enables the
    // month. The month is then set to 2 and the same type picked again, to tell a real change of
    // type from a repeated one.
    escolhe(1);
    f->ComboMes->setCurrentIndex(2);
    escolhe(1);
    EXPECT_EQ(f->comboEntidade->findText("CONSOLIDADO (TODAS AS ENTIDADES)"), -1);
    EXPECT_EQ(f->ComboMes->currentIndex(), 2) << "picking the same type again keeps the month";
    escolhe(2);
    EXPECT_EQ(f->ComboMes->currentIndex(), -1) << "changing the type clears the month";
    // A month is chosen again before the type changes back, so the -1 below comes from the change
    // and not from the box having been empty already.
    f->ComboMes->setCurrentIndex(4);
    escolhe(1);
    EXPECT_EQ(f->ComboMes->currentIndex(), -1);
    EXPECT_TRUE(f->ComboMes->isEnabled());
    // The check list offers only the files this generator can write, all checked.
    ASSERT_EQ(f->CheckTXT->count(), 1);
    EXPECT_EQ(f->CheckTXT->item(0)->text(), "EMP - ARQUIVO DOS EMPENHOS DO MÊS");
    EXPECT_EQ(f->CheckTXT->item(0)->checkState(), Qt::Checked);
    EXPECT_TRUE(f->RzPageControl1->isTabVisible(2)) << "the page of files is shown for 2026";
    // Everything is ticked at this point, so one click on the box that selects all the files has
    // to untick them.
    f->ckall->click();
    EXPECT_EQ(f->CheckTXT->item(0)->checkState(), Qt::Unchecked);
}

// Walks through the checks that BtnOk makes. Each step repairs just the choice complained about,
// so the next message shows which check follows: type, month, entity, empty path, path that does
// not exist.
TEST_F(GeraTorvimTest, ConfirmValidatesEachChoiceInOrder) {
    auto *f = Abre();
    // Clears the recorded dialogs before the click, so the text returned belongs to this click; an
    // empty string means that nothing was said.
    auto confirma = [&] {
        dialogos->Clear();
        QTest::mouseClick(f->BtnOk, Qt::LeftButton);
        return dialogos->Count() == 0 ? QString() : dialogos->Last().Text;
    };
    EXPECT_EQ(confirma(), "Informe o \"Tipo de Geração\"!!!");
    f->ComboTipo->setCurrentIndex(1);
    f->ComboTipoChange();
    EXPECT_EQ(confirma(), "Informe o \"Mês de Referência\"!!!");
    f->ComboMes->setCurrentIndex(2);
    // Cleared explicitly, so the missing entity does not depend on what the screen has chosen by
    // itself.
    f->comboEntidade->setCurrentIndex(-1);
    EXPECT_EQ(confirma(), "Informe a Entidade!!!");
    f->comboEntidade->setCurrentIndex(0);
    // Blanks count as no path: the message is the one for a missing path, not the one for an
    // invalid path.
    f->EdCaminho->setText("   ");
    EXPECT_EQ(confirma(), "Informe o caminho de Geração dos Arquivos!!!");
    // The folder is not created beforehand, so the path is well formed but leads nowhere.
    f->EdCaminho->setText(Pasta() + "nao-existe");
    EXPECT_EQ(confirma(), "Caminho selecionado não é válido!!!");
    EXPECT_EQ(f->Gerador(), nullptr) << "no run before the choices are valid";
    EXPECT_TRUE(QDir(Pasta()).entryList(QDir::Files).isEmpty());
}

TEST_F(GeraTorvimTest, AMonthlyRunShowsItsFilesAndKeepsTheChoices) {
    auto *f = Abre();
    f->ComboTipo->setCurrentIndex(1);
    f->ComboTipoChange();
    f->ComboMes->setCurrentIndex(2);
    f->comboEntidade->setCurrentIndex(0); // 0007-CAMARA MUNICIPAL
    QString pasta = Pasta();
    // Pasta() ends in a delimiter. Without it the run still has to work: PathTxt gets the
    // delimiter back, while the settings file keeps the path just as it was typed.
    pasta.chop(1);
    f->EdCaminho->setText(pasta); // without the final delimiter
    // With the archive switched off, the text file is the only output to account for.
    f->CKZIP->setChecked(false);
    QTest::mouseClick(f->BtnOk, Qt::LeftButton);

    ASSERT_FALSE(anos.isEmpty());
    EXPECT_EQ(anos.count(2026), anos.size()) << "the generator of the client record's exercise";
    // ultimo is a TDmArqsBase and Gerador() gives the interface; the cast brings both to the same
    // type, so the comparison asks whether they are the same object.
    EXPECT_EQ(f->Gerador(), static_cast<IDmGeracao *>(ultimo));
    // The code is taken without the zeros of the list's text: "0007-CAMARA MUNICIPAL" gives "7".
    EXPECT_EQ(f->Entidade, "7");
    EXPECT_EQ(f->PathTxt, Pasta());
    ASSERT_EQ(f->lstArqs->topLevelItemCount(), 1);
    QTreeWidgetItem *it = f->lstArqs->topLevelItem(0);
    // The month box counts from zero, so index 2 is March and the file name carries "03".
    EXPECT_EQ(it->text(0), "EMP03.txt");
    // The writer's query returns a single row; the second record counted is the file's closing
    // one.
    EXPECT_EQ(it->text(1), "2");
    EXPECT_EQ(TFrmGeraTorvim::IconeDaLinha(it), int(icComSucesso));
    // The labels are settled once the run is over.
    EXPECT_EQ(f->LabArqATU->text(), "Geração concluída");
    EXPECT_EQ(f->LabRegAtu->text(), "Registro Atual");
    EXPECT_EQ(Textos(), QStringList({"Arquivos gerados com Sucesso!!!"}));
    // Controls are back: month enabled for the monthly type, cancel disabled.
    EXPECT_TRUE(f->BtnOk->isEnabled());
    EXPECT_TRUE(f->ComboMes->isEnabled());
    EXPECT_FALSE(f->BtnCancel->isEnabled());

    TIniFile ini(f->ArquivoIni());
    // The settings hold positions in the boxes, not month numbers or entity codes: 1 is the
    // monthly type, 2 is March, 0 is the first entity. The default of -9 is a value the screen
    // would not save, so a missing key fails the test.
    EXPECT_EQ(ini.ReadInteger("ZUVGO", "TipoUltimaGeracao", -9), 1);
    EXPECT_EQ(ini.ReadInteger("ZUVGO", "UltimoMesGerado", -9), 2);
    EXPECT_EQ(ini.ReadInteger("ZUVGO", "UltimaEntidadeGerada", -9), 0);
    // Compared with the shortened path, which shows that the text of the box is saved and not the
    // completed PathTxt.
    EXPECT_EQ(ini.ReadString("ZUVGO", "Caminho", "?"), pasta);
}

TEST_F(GeraTorvimTest, TheLastChoicesComeBackFromTheSettingsFile) {
    // The file is filled before the screen opens, because the test is about what a new screen
    // reads when it starts.
    TIniFile ini(m_ini.path() + "/ZUVGOPARAMS.ini");
    ini.WriteInteger("ZUVGO", "TipoUltimaGeracao", 2);
    // Positions count from zero: 10 comes back as "11 - NOVEMBRO".
    ini.WriteInteger("ZUVGO", "UltimoMesGerado", 10);
    ini.WriteInteger("ZUVGO", "UltimaEntidadeGerada", 1);
    ini.WriteString("ZUVGO", "Caminho", "/tmp/saida/");
    auto *f = Abre();
    EXPECT_EQ(f->ComboTipo->currentText(), "FOLHA DE PAGAMENTO");
    EXPECT_EQ(f->ComboMes->currentText(), "11 - NOVEMBRO");
    EXPECT_TRUE(f->ComboMes->isEnabled());
    EXPECT_EQ(f->comboEntidade->currentText(), "0001-PREFEITURA MUNICIPAL");
    EXPECT_EQ(f->EdCaminho->text(), "/tmp/saida/");
}

// The settings file is Windows-1252: an accented output folder comes back as it was chosen; a folder whose
// name it cannot hold is told, and the file keeps the previous choices whole (never a folder with '?' in
// it, nor a type saved without its folder).
// What the settings file gives is taken only as a position the box has: a type, month or entity beyond the
// list (a file from another exercise, or edited by hand) chooses nothing, never the last item in its
// place; a key that is empty or not a number takes its default.
TEST_F(GeraTorvimTest, ARememberedPositionTheBoxDoesNotHaveChoosesNothing) {
    // The stored values are text, so that empty and non-numeric ones can be tried. In the first
    // case month 15 lies beyond December (11) and entity 2 beyond the two listed (0 and 1), so
    // both boxes stay empty. In the last case the same entity 2 is valid, because the balance adds
    // the consolidation as a third item; the type must therefore be applied before the entity. An
    // empty type falls back to 1 and an empty or non-numeric month to 0.
    const struct {
        const char *tipo, *mes, *entidade;
        const char *tipoEsperado, *mesEsperado, *entidadeEsperada;
    } casos[] = {
        {"1", "15", "2", "BALANCETE MENSAL", "", ""},
        // without a type the month box is set all the same (and stays disabled)
        {"9", "3", "1", "", "04 - ABRIL", "0001-PREFEITURA MUNICIPAL"},
        {"-4", "0", "-2", "", "01 - JANEIRO", ""},
        {" 2 ", "", "0", "FOLHA DE PAGAMENTO", "01 - JANEIRO", "0007-CAMARA MUNICIPAL"},
        {"", "abc", "1", "BALANCETE MENSAL", "01 - JANEIRO", "0001-PREFEITURA MUNICIPAL"},
        {"3", "-1", "2", "BALANÇO", "", "CONSOLIDADO (TODAS AS ENTIDADES)"},
    };
    for (const auto &c : casos) {
        // The three stored values name the case in a failure message, since all the cases share
        // the same assertions.
        SCOPED_TRACE(std::string(c.tipo) + "/" + c.mes + "/" + c.entidade);
        // Each case starts with no file, so that no key from the case before is left in it.
        QFile::remove(m_ini.path() + "/ZUVGOPARAMS.ini");
        // WriteValues puts the text in as it stands; WriteInteger takes a number and could not
        // store "abc", an empty value or " 2 " with its blanks.
        TIniFile(m_ini.path() + "/ZUVGOPARAMS.ini")
            .WriteValues({{"ZUVGO", "TipoUltimaGeracao", c.tipo},
                          {"ZUVGO", "UltimoMesGerado", c.mes},
                          {"ZUVGO", "UltimaEntidadeGerada", c.entidade}});
        auto *f = Abre();
        EXPECT_EQ(f->ComboTipo->currentText(), QString::fromUtf8(c.tipoEsperado));
        EXPECT_EQ(f->ComboMes->currentText(), QString::fromUtf8(c.mesEsperado));
        EXPECT_EQ(f->comboEntidade->currentText(), QString::fromUtf8(c.entidadeEsperada));
        // The next Abre would overwrite tela, leaving this screen with nobody to delete it.
        delete f;
    }
}

TEST_F(GeraTorvimTest, TheChoicesAreKeptWholeAndAFolderTheFileCannotHoldIsTold) {
    // One full round: a new screen, a monthly run of the first entity into the given folder, and
    // the screen deleted. The next Abre then shows what was saved to the file, not what a live
    // screen remembers.
    auto roda = [&](const QString &pasta, int mes) {
        auto *f = Abre();
        f->ComboTipo->setCurrentIndex(1);
        f->ComboTipoChange();
        f->ComboMes->setCurrentIndex(mes);
        f->comboEntidade->setCurrentIndex(0);
        f->EdCaminho->setText(pasta);
        f->CKZIP->setChecked(false);
        // Cleared just before the click, so Textos() read after the helper returns holds the
        // messages of this run alone.
        dialogos->Clear();
        QTest::mouseClick(f->BtnOk, Qt::LeftButton);
        delete f;
    };
    const QString acentuada = Pasta() + QString::fromUtf8("Presta\xc3\xa7\xc3\xa3o de Contas/");
    // The folder must exist, because the screen refuses a path that does not and the run would not
    // get as far as saving the choices.
    ASSERT_TRUE(QDir().mkpath(acentuada));
    roda(acentuada, 4);
    const QString ini = m_ini.path() + "/ZUVGOPARAMS.ini";
    QFile bruto(ini);
    ASSERT_TRUE(bruto.open(QIODevice::ReadOnly));
    // Read as raw bytes to check the encoding itself: in Windows-1252 the letters ç and ã take one
    // byte each (E7, E3), where UTF-8 would take two.
    EXPECT_TRUE(bruto.readAll().contains("Presta\xe7\xe3o de Contas"));
    bruto.close();
    EXPECT_EQ(Abre()->EdCaminho->text(), acentuada);
    delete tela.data();

    // Windows-1252 has ó but neither Ł nor ź, so this name cannot be written to the settings file
    // without loss.
    const QString polonesa = Pasta() + QString::fromUtf8("\xc5\x81\xc3\xb3\x64\xc5\xba/"); // Łódź
    ASSERT_TRUE(QDir().mkpath(polonesa));
    ASSERT_TRUE(bruto.open(QIODevice::ReadOnly));
    // The file as the first run left it. Comparing the whole content later shows that nothing of
    // the second run was saved, not even its month, which could have been stored.
    const QByteArray antes = bruto.readAll();
    bruto.close();
    roda(polonesa, 7);
    EXPECT_TRUE(Textos().join(" | ").contains(QString::fromUtf8("contém caracteres que o arquivo")))
        << Textos().join(" | ").toStdString();
    ASSERT_TRUE(bruto.open(QIODevice::ReadOnly));
    EXPECT_EQ(bruto.readAll(), antes);
    auto *f = Abre();
    // Month 4 is from the first run; the second ran with 7, and its choices were dropped together
    // with the folder.
    EXPECT_EQ(f->ComboMes->currentIndex(), 4);
    EXPECT_EQ(f->EdCaminho->text(), acentuada);
}

TEST_F(GeraTorvimTest, AnEntryCheckFailureTurnsToTheLogPage) {
    // An entity with no CODAUDESP, which the check at the start of a run has to report by its code
    // and name, "3-FUNDO".
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 3, 'FUNDO', NULL, 4)");
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) VALUES (2, 1, 2, "
         "3, 'N', '01', '001', '01')");
    // a planning file, so the planning run is not refused for want of writers
    escritoresExtras = [this](TDmArqsBase &g) {
        RegistraEscritorTeste(g, "LOA", "ORGAO", "SELECT EMPRESA, NOME FROM TABEMPRESA");
    };
    auto *f = Abre();
    f->ComboTipo->setCurrentIndex(0);
    f->ComboTipoChange();
    f->comboEntidade->setCurrentIndex(1);
    f->EdCaminho->setText(Pasta());
    QTest::mouseClick(f->BtnOk, Qt::LeftButton);
    // Page 1 holds the error log, and the screen turns to it by itself when the check fails.
    EXPECT_EQ(f->RzPageControl1->currentIndex(), 1);
    EXPECT_EQ(f->LabContaErros->text(), "1 Erro Encontrado.");
    ASSERT_NE(f->DBGrid1->model(), nullptr);
    EXPECT_EQ(f->DBGrid1->model()->rowCount(), 1);
    EXPECT_EQ(f->DBMemo1->toPlainText(), "Código do ZUV não informado para a Unidade Gestora 3-FUNDO");
    EXPECT_EQ(f->DBMemo2->toPlainText(), "Clique no botão Configurações e informe");
    EXPECT_TRUE(f->comboEntidade->isEnabled());
    EXPECT_FALSE(f->ComboMes->isEnabled()) << "after a planning run the month stays disabled";
    // the grid's "Descrição" is read whole
    QAbstractItemModel *m = f->DBGrid1->model();
    // The column is looked for by its caption among the visible ones, so the test does not depend
    // on its position in the model. The value -1 stays when no such column is found, and the
    // assertion after the loop stops the test there.
    int coluna = -1;
    for (int c = 0; c < m->columnCount(); ++c)
        if (!f->DBGrid1->isColumnHidden(c) && m->headerData(c, Qt::Horizontal).toString() == "Descrição")
            coluna = c;
    ASSERT_GE(coluna, 0);
    const QString descricao = m->index(0, coluna).data().toString();
    ASSERT_FALSE(descricao.isEmpty());
    // Lets pending layout and resize events run, so the width measured is the one the user would
    // see.
    QApplication::processEvents();
    // The text's width in the grid's own font is the least the column needs to show the
    // description without cutting it.
    EXPECT_GE(f->DBGrid1->columnWidth(coluna), f->DBGrid1->fontMetrics().horizontalAdvance(descricao))
        << descricao.toStdString();
}

TEST_F(GeraTorvimTest, CancelDuringARunStopsItSilently) {
    auto *f = Abre();
    f->ComboTipo->setCurrentIndex(1);
    f->ComboTipoChange();
    f->ComboMes->setCurrentIndex(0);
    f->comboEntidade->setCurrentIndex(1);
    f->EdCaminho->setText(Pasta());
    // The click arrives while the run lets input through at the start of the file.
    QObject::connect(f->lstArqs->model(), &QAbstractItemModel::rowsInserted, f,
                     [f] { f->BtnCancel->click(); });
    QTest::mouseClick(f->BtnOk, Qt::LeftButton);
    // The full list of messages is compared: the notice of the cancel stands alone, with no
    // success message before or after it.
    EXPECT_EQ(Textos(), QStringList({"Operação Cancelada pelo Usuário!!!"}));
    // The file that was being started when the cancel came must leave no content in the folder.
    EXPECT_EQ(LeArquivo(Pasta() + "EMP01.txt").size(), 0);
    // the row of the dropped file no longer says it is being filled
    EXPECT_EQ(TFrmGeraTorvim::IconeDaLinha(f->lstArqs->topLevelItem(0)), int(icDadosIncorretos));
    EXPECT_EQ(f->lstArqs->topLevelItem(0)->text(4), "NÃO GERADO");
    EXPECT_TRUE(f->BtnOk->isEnabled());
}

// The consolidation chosen for the balance goes with its item when another type is picked: no entity is
// chosen in its place, so the next run is not one of an entity the clerk never picked. An entity chosen
// for the balance stays chosen.
TEST_F(GeraTorvimTest, TheConsolidationLeavesNoEntityChosenWhenAnotherTypeIsPicked) {
    auto *f = Abre();
    const struct {
        const char *escolhida;
        const char *depois; // the entity chosen after the monthly type is picked ("": none)
    } casos[] = {{"CONSOLIDADO (TODAS AS ENTIDADES)", ""}, {"0007-CAMARA MUNICIPAL", "0007-CAMARA MUNICIPAL"}};
    // Both cases use the same screen, going from balance to monthly and back to balance, so the
    // second also shows that the consolidation's removal did not disturb the real entities.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.escolhida);
        f->ComboTipo->setCurrentIndex(3);
        f->ComboTipoChange();
        const int i = f->comboEntidade->findText(QString::fromUtf8(c.escolhida));
        ASSERT_GE(i, 0);
        f->comboEntidade->setCurrentIndex(i);
        f->ComboTipo->setCurrentIndex(1);
        f->ComboTipoChange();
        EXPECT_EQ(f->comboEntidade->currentText(), QString::fromUtf8(c.depois));
        // Where an entity remains chosen there is nothing more to check; the rest is for the
        // consolidation, which must leave the box empty and make BtnOk ask for an entity.
        if (*c.depois)
            continue;
        EXPECT_EQ(f->comboEntidade->currentIndex(), -1);
        // Month and path are filled in so that the entity is the one choice missing and the
        // message can be about nothing else.
        f->ComboMes->setCurrentIndex(2);
        f->EdCaminho->setText(Pasta());
        dialogos->Clear();
        QTest::mouseClick(f->BtnOk, Qt::LeftButton);
        ASSERT_GT(dialogos->Count(), 0);
        EXPECT_EQ(dialogos->Last().Text, "Informe a Entidade!!!");
        EXPECT_EQ(f->Gerador(), nullptr) << "no run of an entity the clerk did not pick";
    }
}

TEST_F(GeraTorvimTest, TheChosenEntityIsTakenByItsKeyNotByItsText) {
    // A five-digit code is longer than the padded width of four; reading the first four characters
    // of the item would give 1000 instead of 10000.
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 10000, 'AUTARQUIA GRANDE', 10, 2)");
    // A real entity whose name starts with the word used for the consolidation; a test of the
    // item's text would take it for all the entities.
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 12, 'CONSOLIDADO NORTE', 12, 2)");
    auto *f = Abre();
    // Entity 12 is tried under both types because the true consolidation is listed just for the
    // balance, where the two could be confused. In the last case the stored name CONSOLIDADO comes
    // before Camara because a capital O sorts before a small a.
    struct {
        const char *texto;
        int tipo; // 1 monthly, 3 balance
        const char *entidade;
    } const casos[] = {
        {"10000-AUTARQUIA GRANDE", 1, "10000"},
        {"0012-CONSOLIDADO NORTE", 1, "12"},
        {"0012-CONSOLIDADO NORTE", 3, "12"},
        // every entity, in the list's order (by the stored name: "Camara" after "CONSOLIDADO")
        {"CONSOLIDADO (TODAS AS ENTIDADES)", 3, "10000, 12, 7, 1"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        f->ComboTipo->setCurrentIndex(c.tipo);
        f->ComboTipoChange();
        f->ComboMes->setCurrentIndex(2);
        const int i = f->comboEntidade->findText(QString::fromUtf8(c.texto));
        ASSERT_GE(i, 0);
        f->comboEntidade->setCurrentIndex(i);
        f->EdCaminho->setText(Pasta());
        f->CKZIP->setChecked(false);
        QTest::mouseClick(f->BtnOk, Qt::LeftButton);
        // Entidade is filled in even where the run goes no further: this generator has no writer
        // for the balance, yet the chosen codes are already there to compare.
        EXPECT_EQ(f->Entidade, QString::fromUtf8(c.entidade));
    }
}

TEST_F(GeraTorvimTest, TwentyRunsLeaveOneGeneratorBehind) {
    TConfigGeraTorvim c = Config();
    c.CriaGerador = nullptr; // the real factory
    auto *f = new TFrmGeraTorvim(c);
    tela = f;
    f->show();
    f->ComboTipo->setCurrentIndex(0); // PPA - LDO - LOA
    f->ComboTipoChange();
    // Starts at 1 to leave the first file ticked; one small file keeps the twenty runs short.
    for (int i = 1; i < f->CheckTXT->count(); ++i) // the identification file only
        f->CheckTXT->item(i)->setCheckState(Qt::Unchecked);
    f->comboEntidade->setCurrentIndex(1);
    f->EdCaminho->setText(Pasta());
    f->CKZIP->setChecked(false);
    // Each run needs a generator and the screen keeps the last one for its log, so the earlier
    // ones have to be released along the way and not pile up as its children until it closes.
    for (int run = 0; run < 20; ++run)
        QTest::mouseClick(f->BtnOk, Qt::LeftButton);
    ASSERT_NE(f->Gerador(), nullptr) << "the last run's generator stays for its log";
    EXPECT_EQ(f->findChildren<TDmArqsBase *>().size(), 1);
    // Having one child is not enough: it must also be the generator that Gerador() gives out, not
    // a leftover from an earlier run.
    EXPECT_EQ(f->findChildren<TDmArqsBase *>().value(0), dynamic_cast<TDmArqsBase *>(f->Gerador()));
}

// With no run there is no generator and no log to print, so the button has to answer with a
// message.
TEST_F(GeraTorvimTest, PrintingBeforeAnyRunIsRefusedPolitely) {
    auto *f = Abre();
    QTest::mouseClick(f->btnImprimir, Qt::LeftButton);
    EXPECT_EQ(Textos(), QStringList({"Nenhuma geração foi feita nesta tela: não há erros para imprimir."}));
}

TEST_F(GeraTorvimTest, AnExerciseWithoutGeneratorIsRefusedAndTheScreenRecovers) {
    // The exercise comes from the client record, so it is changed before the screen is created.
    // 2017 is one year below the oldest generator the factory has.
    Exec("UPDATE CADCLI SET MEXER = '2017'");
    TConfigGeraTorvim c = Config();
    c.CriaGerador = nullptr; // the real factory
    auto *f = new TFrmGeraTorvim(c);
    tela = f;
    f->show();
    f->ComboTipo->setCurrentIndex(0);
    f->ComboTipoChange();
    f->comboEntidade->setCurrentIndex(0);
    f->EdCaminho->setText(Pasta());
    QTest::mouseClick(f->BtnOk, Qt::LeftButton);
    // Exactly one dialog: the refusal must not be followed by a second message about the failed
    // run.
    ASSERT_EQ(dialogos->Count(), 1);
    EXPECT_TRUE(dialogos->Last().Text.startsWith("Não há gerador de arquivos para o exercício 2017."));
    // The run's buttons must be usable again after the refusal, or the user would have to reopen
    // the screen.
    EXPECT_TRUE(f->BtnOk->isEnabled());
    EXPECT_TRUE(QDir(Pasta()).entryList(QDir::Files).isEmpty());
}

TEST_F(GeraTorvimTest, AClientRecordOf2025Or2024RunsItsYearsGeneratorOverEveryFileOfItsLists) {
    for (const int ano : {2025, 2024}) {
        SCOPED_TRACE(ano);
        Exec(QStringLiteral("UPDATE CADCLI SET MEXER = '%1'").arg(ano));
        // Emptied for each year, so the list of files at the end holds what this year's run wrote
        // and nothing from the year before.
        QDir(Pasta()).removeRecursively();
        QDir().mkpath(Pasta());
        TConfigGeraTorvim c = Config();
        c.CriaGerador = nullptr; // the real factory
        auto *f = new TFrmGeraTorvim(c);
        tela = f;
        f->show();
        f->ComboTipo->setCurrentIndex(1); // BALANCETE MENSAL
        f->ComboTipoChange();
        ASSERT_EQ(f->CheckTXT->count(), 40);
        EXPECT_EQ(f->CheckTXT->item(8)->text(), "EMP - ARQUIVO DOS EMPENHOS DO MÊS");
        // The item's text starts with the file's code; CodigoDoItem takes it out, so this check
        // does not depend on the description.
        EXPECT_EQ(CodigoDoItem(f->CheckTXT->item(31)->text()), "DMR"); // listed after LNC
        f->ComboTipo->setCurrentIndex(0); // PPA - LDO - LOA
        f->ComboTipoChange();
        ASSERT_EQ(f->CheckTXT->count(), 11);
        for (int i = 1; i < f->CheckTXT->count(); ++i) // only the identification file stays ticked
            f->CheckTXT->item(i)->setCheckState(Qt::Unchecked);
        f->comboEntidade->setCurrentIndex(1); // 0001-PREFEITURA MUNICIPAL
        f->EdCaminho->setText(Pasta());
        f->CKZIP->setChecked(false);
        QTest::mouseClick(f->BtnOk, Qt::LeftButton);
        auto *g = dynamic_cast<TDmArqsBase *>(f->Gerador());
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->Perfil().Exercicio, ano);
        // Also shows that the 2025 generator is not a kind of 2024 generator: the cast has to
        // succeed for 2024 and fail for 2025.
        EXPECT_EQ(dynamic_cast<TDmArqs_2024 *>(f->Gerador()) != nullptr, ano == 2024);
        // The identification file and the three placeholders, named with the exercise's two digits.
        const QString aa = QString::number(ano % 100);
        // One file was ticked, yet the three .doc placeholders are there too. With 2025 the digits
        // are 25, which gives LDO5208725.doc; the listing is sorted by name, so the order of the
        // expected names matters.
        EXPECT_EQ(QDir(Pasta()).entryList(QDir::Files, QDir::Name),
                  QStringList({"IDE.TXT", "LDO52087" + aa + ".doc", "LOA52087" + aa + ".doc",
                               "PPA52087" + aa + ".doc"}));
        EXPECT_TRUE(f->BtnOk->isEnabled());
        delete f;
    }
}

// Fills the screen for a monthly run of March into the output folder.
void EscolheMensalMarco(TFrmGeraTorvim *f, const QString &pasta) {
    // The type goes before the month because ComboTipoChange clears the month when the type
    // changes; the other way round the run would be refused for lack of a month.
    f->ComboTipo->setCurrentIndex(1);
    f->ComboTipoChange();
    f->ComboMes->setCurrentIndex(2);
    f->comboEntidade->setCurrentIndex(1); // 0001-PREFEITURA MUNICIPAL
    f->EdCaminho->setText(pasta);
}

// Every file of a folder (hidden ones too) with its bytes.
QMap<QString, QByteArray> Conteudo(const QString &pasta) {
    // The map keeps its keys sorted, so two folders compare equal whatever order the system lists
    // their files in. The name is appended to the folder as it stands, so pasta must end with a
    // delimiter.
    QMap<QString, QByteArray> out;
    for (const QString &n : QDir(pasta).entryList(QDir::Files | QDir::Hidden))
        out.insert(n, LeArquivo(pasta + n));
    return out;
}

TEST_F(GeraTorvimTest, AFolderWithoutWritePermissionGivesARedRowAndOneLogRowInFiveColumns) {
    QDir(Pasta()).mkdir("protegida");
    const QString pasta = Pasta() + "protegida/";
    // Read and execute without write: the folder can be entered and listed, so the path is
    // accepted as valid and the failure comes when the file is created.
    QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                     QFileDevice::ExeOther);
    escritoresExtras = [](TDmArqsBase &g) {
        TDmArqsBase *p = &g;
        // The monthly EMP writer, opening its file as the user would.
        g.RegistraEscritor("MENSAL", "EMP", [p](const QString &mes) {
            {
                // Lives for this block alone, so it covers the opening of the file and is gone
                // before FechaArquivo runs.
                TAcessoDeUsuarioComum comum;
                p->AbreArquivo("EMP" + mes + "26.txt");
            }
            p->FechaArquivo(52);
        });
    };
    auto *f = Abre();
    EscolheMensalMarco(f, pasta);
    QTest::mouseClick(f->BtnOk, Qt::LeftButton);
    // Write permission comes back before the assertions, because a failing ASSERT leaves the test
    // at once and would leave the folder protected.
    QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The message shows the path with the platform's separators, so the expected text is built the
    // same way.
    const QString esperado = "Não foi possível criar o arquivo \"" + QDir::toNativeSeparators(pasta) +
                             "EMP0326.txt\": sem permissão de escrita";
    EXPECT_EQ(Textos(), QStringList({esperado}));
    ASSERT_EQ(f->lstArqs->topLevelItemCount(), 1);
    QTreeWidgetItem *linha = f->lstArqs->topLevelItem(0);
    EXPECT_EQ(linha->text(0), "EMP0326.txt");
    EXPECT_EQ(TFrmGeraTorvim::IconeDaLinha(linha), int(icDadosIncorretos));
    EXPECT_EQ(linha->text(4), "1 ERROS!");
    EXPECT_EQ(f->LabContaErros->text(), "1 Erro Encontrado.");
    EXPECT_EQ(f->LabArqATU->text(), "Geração interrompida") << "no file is being written any more";
    EXPECT_EQ(f->LabRegAtu->text(), "Registro Atual");
    // Hidden files are listed as well, so a temporary file left behind by the failed run would be
    // noticed.
    EXPECT_TRUE(QDir(pasta).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // The log page: one row, its five columns with their captions in order, the problem below.
    EXPECT_EQ(f->RzPageControl1->currentIndex(), 1);
    QAbstractItemModel *m = f->DBGrid1->model();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->rowCount(), 1);
    QHeaderView *cab = f->DBGrid1->horizontalHeader();
    QStringList titulos;
    // Walks the header in the order the user sees. logicalIndex turns a visual position into the
    // model's column, which may differ when columns were moved, and the hidden ones are skipped.
    for (int v = 0; v < cab->count(); ++v) {
        const int c = cab->logicalIndex(v);
        if (!f->DBGrid1->isColumnHidden(c))
            titulos << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    EXPECT_EQ(titulos, QStringList({"Erro", "Descrição", "Arquivo", "Linha", "Tipo"}));
    // These three reads go by visual position without skipping hidden columns, so they hold as
    // long as the five visible ones come first in the header.
    EXPECT_EQ(m->index(0, cab->logicalIndex(0)).data().toString(), "ARQ.EMP");
    EXPECT_EQ(m->index(0, cab->logicalIndex(2)).data().toString(), "EMP0326.txt");
    EXPECT_EQ(m->index(0, cab->logicalIndex(4)).data().toString(), "E");
    EXPECT_EQ(f->DBMemo1->toPlainText(), esperado);
    EXPECT_FALSE(f->DBMemo2->toPlainText().isEmpty());
    EXPECT_TRUE(f->BtnOk->isEnabled());
}

// A writer that the database refuses ends the run with one error box in Portuguese that names the
// file it was writing; the engine's text is only its detail; no success message follows.
TEST_F(GeraTorvimTest, ADatabaseFailureInAWriterIsToldInPortugueseNamingTheFile) {
    // Each query fails inside the database for its own reason: a subquery used as a single value
    // finds several entities, and a name is cast to a number.
    const struct {
        const char *sql;
        QString texto; // the box's text after the file's line, before the engine's detail
    } casos[] = {
        {"SELECT (SELECT EMPRESA FROM TABEMPRESA) AS EMPRESA, NOME FROM TABEMPRESA",
         QString::fromUtf8("O banco de dados encontrou mais de um registro onde se espera apenas um. Verifique "
                           "se há registros repetidos no cadastro e repita a operação.")},
        {"SELECT CAST(NOME AS INTEGER) AS EMPRESA, NOME FROM TABEMPRESA",
         QString::fromUtf8("Um valor guardado no banco de dados não pôde ser convertido (um texto onde se "
                           "espera um número ou uma data). Corrija o valor no cadastro e repita a operação.")},
    };
    for (const auto &c : casos) {
        const QString sql = QString::fromUtf8(c.sql);
        // The engine's own wording, obtained by running the same query directly. The expected box
        // is built from it, so the test does not fix the text of any engine version.
        QString doMotor;
        try {
            conn->ExecSQLScalar(sql);
        } catch (const EDbError &e) {
            doMotor = e.Message().trimmed();
        }
        // An empty text would mean that the query ran without an error and the case tests nothing.
        ASSERT_FALSE(doMotor.isEmpty()) << c.sql;
        // The query is captured by value because the writer runs later, when the button is
        // clicked. It takes the place of the default EMP writer.
        escritoresExtras = [this, sql](TDmArqsBase &g) { RegistraEscritorTeste(g, "MENSAL", "EMP", sql); };
        dialogos->Clear();
        auto *f = Abre();
        EscolheMensalMarco(f, Pasta());
        f->CKZIP->setChecked(false);
        QTest::mouseClick(f->BtnOk, Qt::LeftButton);
        ASSERT_EQ(dialogos->Count(), 1) << Textos().join(" | ").toStdString();
        EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtError);
        EXPECT_EQ(dialogos->Last().Text, QString::fromUtf8("O arquivo \"EMP03.txt\" não foi gerado.\r\n") +
                                             c.texto + QStringLiteral("\r\nDetalhe: ") + doMotor);
        EXPECT_TRUE(f->BtnOk->isEnabled());
        // Closes this case's screen before the next Abre; the pointer then turns null and TearDown
        // has nothing left to delete after the last case.
        delete tela.data();
    }
}

TEST_F(GeraTorvimTest, ATypeWhoseFilesAreNotBuiltYetIsRefusedAndWritesNothing) {
    auto *f = Abre();
    f->ComboTipo->setCurrentIndex(3); // BALANÇO: no writer in this generator
    f->ComboTipoChange();
    f->comboEntidade->setCurrentIndex(0);
    f->EdCaminho->setText(Pasta());
    QTest::mouseClick(f->BtnOk, Qt::LeftButton);
    EXPECT_EQ(Textos(), QStringList({"A geração dos arquivos de \"BALANÇO\" do exercício 2026 ainda não está "
                                     "disponível nesta versão do sistema."}));
    EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtError);
    EXPECT_TRUE(QDir(Pasta()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << "no empty archive";
    // Refused before any file is begun, so the list of files stays without rows.
    EXPECT_EQ(f->lstArqs->topLevelItemCount(), 0);
    EXPECT_TRUE(f->BtnOk->isEnabled());
}

TEST_F(GeraTorvimTest, ALongFileMovesItsBarAndACancelInTheMiddleKeepsTheLastCompleteRun) {
    // The writer holds a reference to this variable, so the test changes the size of the file
    // between runs without registering the writer again.
    int linhas = 0;
    escritoresExtras = [&linhas](TDmArqsBase &g) {
        TDmArqsBase *p = &g;
        g.RegistraEscritor("MENSAL", "EMP", [p, &linhas](const QString &mes) {
            p->AbreArquivo("EMP" + mes + "26.txt");
            p->AbreConsulta("SELECT FIRST 1 EMPRESA FROM TABEMPRESA");
            p->CdsSql->Close();
            // The generator's parent is the screen, which takes the total of records for its bar.
            // Under a parent that does not show progress the cast gives null and the total is not
            // sent.
            if (auto *tela = dynamic_cast<IProgressoGeracao *>(p->parent()))
                tela->DefinirTotalRegistros(linhas);
            // A record has three numeric fields of widths 2, 8 and 6, the last with the running
            // sequence, so lines differ and a mixed or cut file would not match the earlier one.
            for (int i = 1; i <= linhas; ++i)
                p->GravaLinha(p->FormataCampo("N", "10", 2) + p->FormataCampo("N", QString::number(i), 8) +
                              p->FormataCampo("N", QString::number(p->Seq), 6));
            p->FechaArquivo(8);
        });
    };
    auto *f = Abre();
    EscolheMensalMarco(f, Pasta());
    f->CKZIP->setChecked(true);

    // A complete run: the file and its archive.
    linhas = 1000;
    QTest::mouseClick(f->BtnOk, Qt::LeftButton);
    ASSERT_EQ(Textos(), QStringList({"Arquivos gerados com Sucesso!!!"}));
    // Taken after a run that ended well; the cancelled run is judged against these bytes.
    const QMap<QString, QByteArray> anterior = Conteudo(Pasta());
    // The archive's name is made of the type, the entity's code and the month: MENSAL, 1 and 03.
    ASSERT_EQ(anterior.keys(), QStringList({"EMP0326.txt", "ZUVGO_MENSAL_1_03.zip"}));
    // The 1000 lines of the loop plus one that closing the file adds.
    ASSERT_EQ(anterior["EMP0326.txt"].count('\n'), 1001);

    // A run of 200,000 lines, watched while it writes and cancelled halfway.
    dialogos->Clear();
    linhas = 200000;
    QList<int> vistos;
    // fechouNoMeio starts as true so that the test fails if the close is never tried: the check at
    // the end wants false, which can come just from close() being refused.
    bool tentouFechar = false, fechouNoMeio = true;
    QElapsedTimer desdeOCancelamento;
    QTimer observador;
    observador.setInterval(10);
    // Runs inside the click on BtnOk, whenever the screen lets events through while writing. If
    // the run held the event loop until its end, no progress would be seen and the first assertion
    // after it would fail.
    QObject::connect(&observador, &QTimer::timeout, f, [&] {
        const int v = f->ProgParcial->value();
        // Keeps a value just when it differs from the last, so the size of vistos tells how many
        // times the bar moved and not how often the timer fired.
        if (vistos.isEmpty() || vistos.last() != v)
            vistos << v;
        if (v > 0 && !tentouFechar) {
            // Marked before close(), so a further tick cannot ask a second time. The answer is
            // queued first as well, because close() asks its question at once.
            tentouFechar = true;
            dialogos->QueueAnswer(mrNo);
            fechouNoMeio = f->close(); // asked whether to cancel; "Não": the screen stays and writes on
        }
        // With 200000 lines the cancel comes once the bar reaches 50000, far from the end. The
        // elapsed timer doubles as a flag: once started it is valid, and later ticks do not click
        // again.
        if (v >= linhas / 4 && !desdeOCancelamento.isValid()) {
            desdeOCancelamento.start();
            f->BtnCancel->click();
        }
    });
    observador.start();
    QTest::mouseClick(f->BtnOk, Qt::LeftButton);
    // Stopped as soon as the run returns, so no later tick adds a value or touches the screen
    // while the results are checked.
    observador.stop();

    ASSERT_TRUE(desdeOCancelamento.isValid()) << "the screen never saw the file's progress";
    // the run stops before the file's end (below); the bound only catches a cancel that waits for it,
    // with room for a loaded machine
    EXPECT_LT(desdeOCancelamento.elapsed(), 3000) << "the run went on after the cancel";
    EXPECT_GE(vistos.size(), 2) << "the bar moved while the file was written";
    EXPECT_TRUE(tentouFechar);
    EXPECT_FALSE(fechouNoMeio);
    EXPECT_GT(vistos.last(), 0);
    // The last value seen lies below the total, which shows that the writing stopped before the
    // end of the file.
    EXPECT_LT(vistos.last(), linhas);
    // The order matters: the question from the attempt to close comes first, then the notice of
    // the real cancel. A success message would break the match.
    EXPECT_EQ(Textos(), QStringList({"Deseja cancelar a geração?", "Operação Cancelada pelo Usuário!!!"}));
    EXPECT_EQ(f->LabArqATU->text(), "Geração cancelada pelo usuário");
    EXPECT_TRUE(f->BtnOk->isEnabled());
    // The folder holds the last complete run, byte for byte, and nothing else.
    EXPECT_EQ(Conteudo(Pasta()), anterior);
}

// What the screen shows at each turn of a run, one case per turn: a run that reaches its end, one
// stopped in its second file, a switch of type after a run, and closing the screen mid-run answered
// "Não" and "Sim". Three monthly files: EMP with a record, EXT whose only record is refused for a
// value too wide for its field (errors, no data), CTB with its trailer alone (no data).
TEST_F(GeraTorvimTest, TheScreenStateFollowsTheRunTypeSwitchStopEndErrorsAndNoData) {
    enum class TAcao { Nada, CancelaNoSegundo, TrocaDeTipoDepois, FechaNoSegundoNao, FechaNoSegundoSim };
    // What is read from one row of the file list: name, icon and the text of the status column.
    struct TLinha {
        QString arquivo;
        int icone;
        QString status;
    };
    struct TCaso {
        const char *nome;
        TAcao acao;
        QList<TLinha> linhas;
        // True when both bars, the file's and the overall one, stand at their maximum after the
        // run.
        bool barrasNoFim;
        QString contaErros;
        int perguntas; // "Deseja cancelar a geração?"
        bool telaFechada;
    };
    // One row per outcome: EMP has data, EXT has an error that outweighs its lack of data, and CTB
    // has no data and no error.
    const QList<TLinha> completas = {{"EMP03.txt", icComSucesso, ""},
                                     {"EXT03.txt", icDadosIncorretos, "1 ERROS!"},
                                     {"CTB03.txt", icNenhumaInformacao, ""}};
    // The run stops in the second file, so EXT is marked as not generated and CTB has no row
    // because it was never begun.
    const QList<TLinha> paradas = {{"EMP03.txt", icComSucesso, ""},
                                   {"EXT03.txt", icDadosIncorretos, "NÃO GERADO"}};
    const TCaso casos[] = {
        {"end", TAcao::Nada, completas, true, "1 Erro Encontrado.", 0, false},
        // the cancel is acted on when the file closes: EXT's refused record is counted before that
        {"stop", TAcao::CancelaNoSegundo, paradas, false, "1 Erro Encontrado.", 0, false},
        {"type switch", TAcao::TrocaDeTipoDepois, {}, false, "...", 0, false},
        {"close, no", TAcao::FechaNoSegundoNao, completas, true, "1 Erro Encontrado.", 1, false},
        {"close, yes", TAcao::FechaNoSegundoSim, paradas, false, "1 Erro Encontrado.", 1, true},
    };
    escritoresExtras = [this](TDmArqsBase &g) {
        TDmArqsBase *p = &g;
        // Registers EMP again with the same query as Config does, which keeps the three files of
        // this test together; the count of three below shows that it is not listed twice.
        RegistraEscritorTeste(g, "MENSAL", "EMP", "SELECT EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA = 1");
        g.RegistraEscritor("MENSAL", "EXT", [p](const QString &mes) {
            p->AbreArquivo("EXT" + mes + ".txt");
            // a seven-digit source in a six-digit field: the record is refused and logged
            p->FormataCampo("N", "1501501", 6, "fonte");
            p->FechaArquivo(12);
        });
        g.RegistraEscritor("MENSAL", "CTB", [p](const QString &mes) {
            p->AbreArquivo("CTB" + mes + ".txt");
            p->FechaArquivo(12);
        });
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        dialogos->Clear();
        QDir(Pasta()).removeRecursively();
        QDir().mkpath(Pasta());
        // A QPointer, because one case ends with the screen deleting itself; a null value is how
        // the test sees that it closed.
        QPointer<TFrmGeraTorvim> f = Abre();
        EscolheMensalMarco(f, Pasta());
        ASSERT_EQ(f->CheckTXT->count(), 3);
        QObject::connect(f->lstArqs->model(), &QAbstractItemModel::rowsInserted, f, [&] {
            // The signal comes for each row added. With two rows the second file has just been
            // begun, which is the moment the cases act on.
            if (f->lstArqs->topLevelItemCount() != 2)
                return;
            switch (caso.acao) {
            case TAcao::CancelaNoSegundo:
                f->BtnCancel->click();
                break;
            case TAcao::FechaNoSegundoNao:
                dialogos->QueueAnswer(mrNo);
                // Both answers give false here, for different reasons: after "Não" the run simply
                // goes on, while after "Sim" the close is put off until the run has stopped.
                EXPECT_FALSE(f->close());
                break;
            case TAcao::FechaNoSegundoSim:
                dialogos->QueueAnswer(mrYes);
                EXPECT_FALSE(f->close()) << "the screen closes once the run has stopped";
                break;
            default:
                break;
            }
        });
        QTest::mouseClick(f->BtnOk, Qt::LeftButton);
        if (caso.acao == TAcao::TrocaDeTipoDepois) {
            // Shows that there were rows before the switch, so the empty list expected afterwards
            // is the work of the change of type.
            ASSERT_EQ(f->lstArqs->topLevelItemCount(), 3);
            f->ComboTipo->setCurrentIndex(0);
            f->ComboTipoChange();
        }
        // Rows, bars and label are copied before the event loop runs again, since the screen may
        // be deleted during the wait below.
        QList<TLinha> vistas;
        for (int i = 0; i < f->lstArqs->topLevelItemCount(); ++i) {
            QTreeWidgetItem *it = f->lstArqs->topLevelItem(i);
            vistas << TLinha{it->text(0), TFrmGeraTorvim::IconeDaLinha(it), it->text(4)};
        }
        const bool barrasNoFim = f->ProgParcial->value() == f->ProgParcial->maximum() &&
                                 f->ProgTotal->value() == f->ProgTotal->maximum();
        const QString contaErros = f->LabContaErros->text();
        QTest::qWait(20); // a close the run put off happens now
        EXPECT_EQ(f.isNull(), caso.telaFechada);
        ASSERT_EQ(vistas.size(), caso.linhas.size());
        // Reached when the sizes match, so the same index is valid in both lists.
        for (int i = 0; i < vistas.size(); ++i) {
            EXPECT_EQ(vistas[i].arquivo, caso.linhas[i].arquivo) << i;
            EXPECT_EQ(vistas[i].icone, caso.linhas[i].icone) << vistas[i].arquivo.toStdString();
            EXPECT_EQ(vistas[i].status, caso.linhas[i].status) << vistas[i].arquivo.toStdString();
        }
        EXPECT_EQ(barrasNoFim, caso.barrasNoFim);
        EXPECT_EQ(contaErros, caso.contaErros);
        EXPECT_EQ(Textos().count("Deseja cancelar a geração?"), caso.perguntas)
            << Textos().join(" | ").toStdString();
        if (caso.acao == TAcao::FechaNoSegundoSim) {
            EXPECT_FALSE(Textos().contains("Operação Cancelada pelo Usuário!!!")) << "closing says no more";
        }
        // Deleting a null pointer does nothing, so this also suits the case in which the screen
        // has already gone.
        delete f.data();
    }
}

// Needs no fixture: the generators are created with an empty context, and the test looks at their
// class, profile and lifetime without running them.
TEST(DmGeracaoFactory, GivesThe2024To2026GeneratorsAndRefusesOtherYearsClearly) {
    QObject dono;
    TContextoGeracao ctx;
    auto g = TDmGeracaoFactory::GetInstanciaDmGeracao(2026, &dono, ctx);
    ASSERT_NE(g, nullptr);
    EXPECT_NE(dynamic_cast<TDmArqs_2026 *>(g.get()), nullptr);
    EXPECT_EQ(g->GetQuantidadeErros(), 0);
    EXPECT_EQ(dono.findChildren<TDmArqs_2026 *>().size(), 1) << "the owner parents it";
    // The reference frees the generator although it has a parent, and the parent's list of
    // children shrinks with it. This differs from the fixture's callback, where the parent alone
    // deletes.
    g.reset(); // the last reference frees it
    EXPECT_EQ(dono.findChildren<TDmArqs_2026 *>().size(), 0);
    {
        // an owner that goes first takes the generator along, and the reference frees nothing twice
        auto outroDono = std::make_unique<QObject>();
        auto sobra = TDmGeracaoFactory::GetInstanciaDmGeracao(2026, outroDono.get(), ctx);
        // The owner dies while sobra still refers to the generator; sobra itself ends at the close
        // of the block, after the object is gone.
        outroDono.reset();
    }
    // Taken before the 2025 generator is created, to show that asking for 2026 did not leave one
    // of another year under the same owner.
    EXPECT_EQ(dono.findChildren<TDmArqs_2025 *>().size(), 0);
    auto g25 = TDmGeracaoFactory::GetInstanciaDmGeracao(2025, &dono, ctx);
    ASSERT_NE(dynamic_cast<TDmArqs_2025 *>(g25.get()), nullptr);
    EXPECT_EQ(dynamic_cast<TDmArqs_2025 *>(g25.get())->Perfil().Exercicio, 2025);
    // The classes of neighbouring years must stay apart, or a check by cast would accept the wrong
    // year; the same is asked of 2020 against 2019 and of 2019 against 2018.
    EXPECT_EQ(dynamic_cast<TDmArqs_2024 *>(g25.get()), nullptr);
    auto g24 = TDmGeracaoFactory::GetInstanciaDmGeracao(2024, &dono, ctx);
    ASSERT_NE(dynamic_cast<TDmArqs_2024 *>(g24.get()), nullptr);
    EXPECT_EQ(dynamic_cast<TDmArqs_2024 *>(g24.get())->Perfil().Exercicio, 2024);
    EXPECT_TRUE(TDmGeracaoFactory::TemGerador(2025));
    EXPECT_TRUE(TDmGeracaoFactory::TemGerador(2024));
    EXPECT_TRUE(TDmGeracaoFactory::TemGerador(2023));
    auto g23 = TDmGeracaoFactory::GetInstanciaDmGeracao(2023, &dono, ctx);
    ASSERT_NE(dynamic_cast<TDmArqs_2023 *>(g23.get()), nullptr);
    EXPECT_EQ(dynamic_cast<TDmArqs_2023 *>(g23.get())->Perfil().Exercicio, 2023);
    EXPECT_TRUE(TDmGeracaoFactory::TemGerador(2022));
    auto g22 = TDmGeracaoFactory::GetInstanciaDmGeracao(2022, &dono, ctx);
    ASSERT_NE(dynamic_cast<TDmArqs_2022 *>(g22.get()), nullptr);
    EXPECT_EQ(dynamic_cast<TDmArqs_2022 *>(g22.get())->Perfil().Exercicio, 2022);
    EXPECT_TRUE(TDmGeracaoFactory::TemGerador(2020));
    auto g20 = TDmGeracaoFactory::GetInstanciaDmGeracao(2020, &dono, ctx);
    ASSERT_NE(dynamic_cast<TDmArqs_2020 *>(g20.get()), nullptr);
    EXPECT_EQ(dynamic_cast<TDmArqs_2020 *>(g20.get())->Perfil().Exercicio, 2020);
    EXPECT_TRUE(TDmGeracaoFactory::TemGerador(2021));
    auto g21 = TDmGeracaoFactory::GetInstanciaDmGeracao(2021, &dono, ctx);
    ASSERT_NE(dynamic_cast<TDmArqs_2021 *>(g21.get()), nullptr);
    EXPECT_EQ(dynamic_cast<TDmArqs_2021 *>(g21.get())->Perfil().Exercicio, 2021);
    EXPECT_EQ(dynamic_cast<TDmArqs_2019 *>(g20.get()), nullptr);
    EXPECT_TRUE(TDmGeracaoFactory::TemGerador(2019));
    auto g19 = TDmGeracaoFactory::GetInstanciaDmGeracao(2019, &dono, ctx);
    ASSERT_NE(dynamic_cast<TDmArqs_2019 *>(g19.get()), nullptr);
    EXPECT_EQ(dynamic_cast<TDmArqs_2019 *>(g19.get())->Perfil().Exercicio, 2019);
    EXPECT_TRUE(TDmGeracaoFactory::TemGerador(2018));
    auto g18 = TDmGeracaoFactory::GetInstanciaDmGeracao(2018, &dono, ctx);
    ASSERT_NE(dynamic_cast<TDMArqs_2018 *>(g18.get()), nullptr);
    EXPECT_EQ(dynamic_cast<TDMArqs_2018 *>(g18.get())->Perfil().Exercicio, 2018);
    EXPECT_EQ(dynamic_cast<TDMArqs_2018 *>(g19.get()), nullptr);
    EXPECT_FALSE(TDmGeracaoFactory::TemGerador(2017));
    // One year below the range, one above it, and zero. Each must raise the error and not give
    // back a null pointer that the caller could miss.
    for (int ano : {2017, 2027, 0})
        EXPECT_THROW(TDmGeracaoFactory::GetInstanciaDmGeracao(ano, nullptr, ctx), EZuvError) << ano;
    // Without an owner the returned reference is all that holds the generator, which ends with it
    // when the test returns.
    auto solto = TDmGeracaoFactory::GetInstanciaDmGeracao(2026, nullptr, ctx);
    EXPECT_NE(solto, nullptr);
}

} // namespace

namespace {

TEST_F(GeraTorvimTest, EscOnAnOpenDropDownClosesTheListOnlyAndEscAgainLeavesTheScreen) {
    auto *f = Abre();
    // Focus and keys go to the active window, so the test waits for the activation before it sends
    // anything.
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    for (QComboBox *combo : {f->ComboTipo, f->comboEntidade}) {
        combo->setFocus();
        combo->showPopup();
        // Taken from the application and not from the combo box: this is the window that holds the
        // keyboard while the list is open.
        QWidget *lista = QApplication::activePopupWidget();
        ASSERT_NE(lista, nullptr) << combo->objectName().toStdString();
        // as the platform delivers a key: through the window, so the screen's shortcuts see it too
        QTest::keyClick(lista->windowHandle(), Qt::Key_Escape);
        // The list may close a moment later, so this polls for a while before it fails.
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        // tela is tested first: had Esc closed the screen too, f could point to a deleted object.
        ASSERT_TRUE(tela && f->isVisible()) << combo->objectName().toStdString();
    }
    // with no list open, Esc is "Sair (Esc)"
    QTest::keyClick(f->windowHandle(), Qt::Key_Escape);
    // The screen may delete itself or just hide; either one counts as having left it.
    QTRY_VERIFY(tela.isNull() || !tela->isVisible());
}

TEST_F(GeraTorvimTest, ANewTypesFilesAreAllTickedAndSelecionarTodosSaysSo) {
    escritoresExtras = [this](TDmArqsBase &g) {
        RegistraEscritorTeste(g, "LOA", "ORGAO", "SELECT EMPRESA, NOME FROM TABEMPRESA");
    };
    auto *f = Abre();
    f->ComboTipo->setCurrentIndex(1);
    f->ComboTipoChange();
    // Leaves both the file and the box unticked under the monthly type, the state that must not
    // carry over to the next type.
    f->ckall->click();
    ASSERT_FALSE(f->ckall->isChecked());
    ASSERT_EQ(f->CheckTXT->item(0)->checkState(), Qt::Unchecked);
    f->ComboTipo->setCurrentIndex(0);
    f->ComboTipoChange();
    ASSERT_GT(f->CheckTXT->count(), 0);
    for (int i = 0; i < f->CheckTXT->count(); ++i)
        EXPECT_EQ(f->CheckTXT->item(i)->checkState(), Qt::Checked) << i;
    // The box has to agree with the list: left unticked beside a fully ticked list, its next click
    // would tick everything again instead of clearing it.
    EXPECT_TRUE(f->ckall->isChecked());
    // one click on it now unticks them all
    f->ckall->click();
    for (int i = 0; i < f->CheckTXT->count(); ++i)
        EXPECT_EQ(f->CheckTXT->item(i)->checkState(), Qt::Unchecked) << i;
}

TEST_F(GeraTorvimTest, TheRememberedEntityIsFoundByItsCodeAndNoneIsChosenWhenTheCodeIsMissing) {
    // Each position contradicts its code on purpose. Code 1 comes with position 0, where CAMARA
    // stands, and PREFEITURA is expected, so the code wins; for 42 and 8, which are not listed, a
    // valid position must not be used in their place.
    const struct {
        const char *codigo;
        int posicao;
        const char *esperado;
    } casos[] = {
        // the list is by name: 0007-CAMARA first, 0001-PREFEITURA second
        {"1", 0, "0001-PREFEITURA MUNICIPAL"},
        {"7", 1, "0007-CAMARA MUNICIPAL"},
        // an entity of another exercise: nothing chosen, whatever the position says
        {"42", 0, ""},
        {"8", 1, ""}, // incorporated, so not listed
    };
    for (const auto &c : casos) {
        {
            // The block ends the settings object before the screen opens and reads the same file.
            TIniFile ini(m_ini.path() + "/ZUVGOPARAMS.ini");
            ini.WriteInteger("ZUVGO", "TipoUltimaGeracao", 1);
            ini.WriteInteger("ZUVGO", "UltimaEntidadeGerada", c.posicao);
            ini.WriteString("ZUVGO", "CodigoUltimaEntidade", c.codigo);
        }
        auto *f = Abre();
        EXPECT_EQ(f->comboEntidade->currentText(), QString::fromLatin1(c.esperado)) << c.codigo;
        delete f;
    }
    // a run keeps the code of its entity
    auto *f = Abre();
    f->ComboTipo->setCurrentIndex(1);
    f->ComboTipoChange();
    f->ComboMes->setCurrentIndex(2);
    // Chosen by its text, as the run that follows is about the code that gets saved and not about
    // the entity's position.
    f->comboEntidade->setCurrentIndex(f->comboEntidade->findText("0007-CAMARA MUNICIPAL"));
    f->EdCaminho->setText(Pasta());
    f->CKZIP->setChecked(false);
    QTest::mouseClick(f->BtnOk, Qt::LeftButton);
    TIniFile ini(f->ArquivoIni());
    // The file still held code 8 from the last case above, so finding "7" shows that the run wrote
    // it, and without the zeros of the list's text.
    EXPECT_EQ(ini.ReadString("ZUVGO", "CodigoUltimaEntidade", "?"), "7");
}

TEST_F(GeraTorvimTest, TheOverallBarFillsOnlyWhenTheRunIsOver) {
    escritoresExtras = [this](TDmArqsBase &g) {
        RegistraEscritorTeste(g, "LOA", "ORGAO", "SELECT EMPRESA, NOME FROM TABEMPRESA");
        RegistraEscritorTeste(g, "LOA", "IDE", "SELECT EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA = 1");
    };
    auto *f = Abre();
    f->ComboTipo->setCurrentIndex(0);
    f->ComboTipoChange();
    f->comboEntidade->setCurrentIndex(1);
    f->EdCaminho->setText(Pasta());
    f->CKZIP->setChecked(false);
    // what the screen had told when the bar became full
    QList<QStringList> cheioApos;
    // Copies the messages told so far each time the bar reaches its maximum. A bar filled as the
    // last file closes would store a list without the success message.
    QObject::connect(f->ProgTotal, &QProgressBar::valueChanged, f, [&](int v) {
        if (v == f->ProgTotal->maximum())
            cheioApos << Textos();
    });
    QTest::mouseClick(f->BtnOk, Qt::LeftButton);
    ASSERT_GE(f->lstArqs->topLevelItemCount(), 2) << Textos().join(" | ").toStdString();
    // Full exactly once: not at the start, not between the two files, and not a second time when
    // the run is wound up.
    ASSERT_EQ(cheioApos.size(), 1);
    EXPECT_TRUE(cheioApos.first().contains("Arquivos gerados com Sucesso!!!"))
        << cheioApos.first().join(" | ").toStdString();
    EXPECT_EQ(f->ProgTotal->value(), f->ProgTotal->maximum());
}

TEST_F(GeraTorvimTest, APlanRunWithNoFileTickedWritesNothingKeepsTheArchiveAndSaysSo) {
    escritoresExtras = [this](TDmArqsBase &g) {
        RegistraEscritorTeste(g, "LOA", "ORGAO", "SELECT EMPRESA, NOME FROM TABEMPRESA");
    };
    // the archive of an earlier plan run
    const QString zip = Pasta() + "ZUVGO_LOA_1_00.zip";
    {
        QFile z(zip);
        ASSERT_TRUE(z.open(QIODevice::WriteOnly));
        // Plain text in place of a real archive, so that any rewriting of the file would show when
        // it is read back.
        z.write("anterior");
    }
    auto *f = Abre();
    f->ComboTipo->setCurrentIndex(0);
    f->ComboTipoChange();
    f->comboEntidade->setCurrentIndex(1);
    f->EdCaminho->setText(Pasta());
    f->ckall->click();
    ASSERT_FALSE(f->ckall->isChecked());
    QTest::mouseClick(f->BtnOk, Qt::LeftButton);
    // The folder holds the earlier archive and nothing else: no text file and none of the
    // placeholders that a plan run makes.
    EXPECT_EQ(QDir(Pasta()).entryList(QDir::Files), QStringList{"ZUVGO_LOA_1_00.zip"});
    QFile z(zip);
    ASSERT_TRUE(z.open(QIODevice::ReadOnly));
    EXPECT_EQ(z.readAll(), "anterior");
    // Looks at the last message. value() gives an empty string for an index outside the list, so a
    // run that said nothing fails the comparison instead of crashing the test.
    EXPECT_EQ(Textos().value(Textos().size() - 1),
              "Nenhum arquivo foi gerado!!!\r\nNenhum dos arquivos escolhidos é gerado para este tipo de "
              "geração.\r\nO arquivo compactado anterior foi mantido.")
        << Textos().join(" | ").toStdString();
    EXPECT_EQ(f->lstArqs->topLevelItemCount(), 0);
}

} // namespace
