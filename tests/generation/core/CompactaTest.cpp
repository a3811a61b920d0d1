// The ZIP archive of a run: entries at the root, deflated, readable by other tools; failures keep the old
// archive.
#include "generation/support/GeracaoFixture.h"

#include "generation/core/CompactaArquivos.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs a program and returns what it printed, waiting at most 60 seconds. Error output is merged
// into the ordinary output, so a tool's complaint can be shown when a check fails. A program that
// ends by crashing gives -1 in `codigo`, which no check for 0 can take for success.
QString Executa(const QString &programa, const QStringList &args, int *codigo = nullptr) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa, args);
    p.waitForFinished(60000);
    if (codigo)
        *codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromLocal8Bit(p.readAll());
}

// Creates the file or empties an existing one. The bytes reach the disk when `f` closes on return,
// so callers may read the file at once. ASSERT_TRUE needs a function returning void and leaves
// this helper alone: the calling test goes on after a failed open.
void Grava(const QString &caminho, const QByteArray &bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class CompactaTest : public GeracaoTest {};

TEST_F(CompactaTest, ARunPacksEveryFileAtTheRootDeflated) {
    auto g = NovoGerador();
    RegistraEscritorTeste(*g, "LOA", "ORGAO", "SELECT EMPRESA, NOME FROM TABEMPRESA");
    RegistraEscritorTeste(*g, "LOA", "UOC", "SELECT EMPRESA, NOME FROM TABEMPRESA");
    // The empty month gives the "00" in the names checked below. The fifth argument asks for the
    // archive, and std::nullopt gives no selection of files, so both registered writers run.
    ASSERT_TRUE(g->Gera_arquivos("LOA", "1", Pasta(), "", true, false, std::nullopt));
    const QString zip = Pasta() + "ZUVGO_LOA_1_00.zip";
    ASSERT_TRUE(QFileInfo::exists(zip));
    EXPECT_EQ(Textos(), QStringList({"Arquivos gerados com Sucesso!!!"}));
    // The run hands the caption over with its lone carriage return; the window breaks the line there.
    EXPECT_EQ(aguardes.Textos, QStringList({"Aguarde...\rCompactando arquivos"}));
    EXPECT_FALSE(aguardes.Aberta());

    // Starts at -1 so that a 0 below can come from nothing but the program's own exit code.
    int rc = -1;
    Executa("unzip", {"-t", zip}, &rc);
    EXPECT_EQ(rc, 0);
    // A second reader tests the same archive, since one tool may accept what another refuses. Its
    // output is kept to explain a failure.
    const QString z7 = Executa("7z", {"t", zip}, &rc);
    EXPECT_EQ(rc, 0) << z7.toStdString();
    const QString lista = Executa("unzip", {"-Z", "-1", zip});
    // Names and order are both compared. The two registered writers come first, then three .doc
    // files that the run adds by itself. A folder in front of a name would show here, because
    // unzip lists entries with their paths.
    EXPECT_EQ(
        lista.split('\n', Qt::SkipEmptyParts),
        QStringList({"ORGAO00.txt", "UOC00.txt", "PPA5208726.doc", "LDO5208726.doc", "LOA5208726.doc"}));
    // The verbose listing prints the method once per entry, so five entries must give five marks.
    // An entry stored without compression, or deflated at another level, would lower the count.
    const QString detalhe = Executa("unzip", {"-v", zip});
    EXPECT_EQ(detalhe.count("Defl:X"), 5) << detalhe.toStdString(); // deflate at its highest level
    const QString conteudo = Executa("unzip", {"-p", zip, "ORGAO00.txt"});
    EXPECT_EQ(conteudo.toLatin1(), LeArquivo(Pasta() + "ORGAO00.txt"));
}

// A run without errors whose archive was not asked for writes its files and says so, and packs nothing:
// the archive of an earlier run stays as it was.
TEST_F(CompactaTest, ARunWithoutErrorsPacksOnlyWhenTheArchiveIsAsked) {
    const QString zip = Pasta() + "ZUVGO_LOA_1_00.zip";
    // The earlier archive is plain text and not a ZIP, so packing over it or adding to it could
    // not give back these same bytes.
    Grava(zip, "anterior");
    auto g = NovoGerador();
    RegistraEscritorTeste(*g, "LOA", "ORGAO", "SELECT EMPRESA, NOME FROM TABEMPRESA");
    ASSERT_TRUE(g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, std::nullopt));
    EXPECT_TRUE(QFileInfo::exists(Pasta() + "ORGAO00.txt"));
    EXPECT_EQ(Textos(), QStringList({"Arquivos gerados com Sucesso!!!"}));
    // The waiting caption belongs to the packing step, so an empty list shows that the step was
    // not begun.
    EXPECT_TRUE(aguardes.Textos.isEmpty());
    EXPECT_EQ(LeArquivo(zip), QByteArray("anterior"));
}

TEST_F(CompactaTest, AnExistingArchiveIsReplacedNotExtended) {
    const QString zip = Pasta() + "a.zip";
    Grava(Pasta() + "x.txt", "x");
    Grava(Pasta() + "y.txt", "y");
    ASSERT_TRUE(CompactaArquivos({Pasta() + "x.txt"}, zip, false));
    // The second call names y.txt alone. Were the archive extended, the listing below would show
    // x.txt as well.
    ASSERT_TRUE(CompactaArquivos({Pasta() + "y.txt"}, zip, false));
    EXPECT_EQ(Executa("unzip", {"-Z", "-1", zip}).trimmed(), "y.txt");
    // Hidden files are asked for too, because names starting with a dot are otherwise left out of
    // the listing and a leftover temporary file could go unseen.
    EXPECT_TRUE(QDir(Pasta()).entryList({"*.tmp"}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(CompactaTest, AFailureKeepsThePreviousArchiveAndSaysWhy) {
    const QString zip = Pasta() + "a.zip";
    Grava(Pasta() + "x.txt", "x");
    ASSERT_TRUE(CompactaArquivos({Pasta() + "x.txt"}, zip, false));
    const QByteArray antes = LeArquivo(zip);
    QString erro;
    // A list is packed whole or not at all: x.txt exists and falta.txt does not, and the call must
    // fail rather than leave out the missing file. The message has to name the file at fault.
    EXPECT_FALSE(CompactaArquivos({Pasta() + "x.txt", Pasta() + "falta.txt"}, zip, false, &erro));
    EXPECT_TRUE(erro.contains("falta.txt")) << erro.toStdString();
    EXPECT_EQ(LeArquivo(zip), antes);
    EXPECT_TRUE(QDir(Pasta()).entryList({"*.tmp"}, QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_FALSE(CompactaArquivos({Pasta() + "x.txt"}, Pasta() + "nao/existe.zip", false, &erro));
    // Protection is asked for but no password is passed. The call must refuse, neither inventing a
    // password nor writing an unprotected archive.
    EXPECT_FALSE(CompactaArquivos({Pasta() + "x.txt"}, zip, true, &erro)) << "no built-in password";
    EXPECT_EQ(LeArquivo(zip), antes);
}

TEST_F(CompactaTest, AnUnwritableFolderIsReportedAndTheOldArchiveStays) {
    QDir(Pasta()).mkdir("saida");
    const QString pasta = Pasta() + "saida/";
    Grava(pasta + "x.txt", "x");
    ASSERT_TRUE(CompactaArquivos({pasta + "x.txt"}, pasta + "a.zip", false));
    const QByteArray antes = LeArquivo(pasta + "a.zip");
    // Everyone may still enter the folder and read x.txt, but nobody has write permission, so what
    // fails is creating the archive and not reading its input.
    QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                     QFileDevice::ExeOther);
    QString erro;
    {
        // Write permission bits do not stop the superuser, so the packing is tried as an ordinary
        // user. The inner block keeps that to this one call, before the permissions are given
        // back.
        TAcessoDeUsuarioComum comum;
        EXPECT_FALSE(CompactaArquivos({pasta + "x.txt"}, pasta + "a.zip", false, &erro));
    }
    EXPECT_FALSE(erro.isEmpty());
    QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(LeArquivo(pasta + "a.zip"), antes);
}

TEST_F(CompactaTest, ARunWhosePackingFailsSaysSoAndLeavesWhatWasThere) {
    // A folder where the archive should go: the archive cannot replace it.
    QDir(Pasta()).mkdir("ZUVGO_LOA_1_00.zip");
    auto g = NovoGerador();
    RegistraEscritorTeste(*g, "LOA", "ORGAO", "SELECT EMPRESA, NOME FROM TABEMPRESA");
    g->Gera_arquivos("LOA", "1", Pasta(), "", true, false, std::nullopt);
    // Exactly one dialog: the failure takes the place of the success message and does not follow
    // it.
    ASSERT_EQ(dialogos->Count(), 1);
    const auto m = dialogos->Last();
    EXPECT_EQ(m.Kind, TMsgDlgType::mtError);
    // The start and the end of the message are fixed here, leaving the reason between them free.
    // The exact reasons are compared in CompactaMotivo.
    EXPECT_TRUE(m.Text.startsWith("Falha ao compactar os arquivos gerados!!!\r\nNão foi possível gerar o "
                                  "arquivo compactado"))
        << m.Text.toStdString();
    EXPECT_TRUE(m.Text.endsWith("O arquivo compactado anterior foi mantido.")) << m.Text.toStdString();
    EXPECT_FALSE(m.Text.contains("Sucesso")) << m.Text.toStdString();
    EXPECT_TRUE(QFileInfo(Pasta() + "ZUVGO_LOA_1_00.zip").isDir());
    EXPECT_TRUE(QDir(Pasta()).entryList({"*.tmp"}, QDir::Files | QDir::Hidden).isEmpty());
}

// The archive is named by the type, the entity list as the screen sent it (the consolidation is the
// whole list, its ", " kept) and the month part: the two digits of the payroll month, and for the
// balance the month text as received, which the screen sends empty.
TEST_F(CompactaTest, TheArchiveNameTellsTypeEntitiesAsSentAndMonthPart) {
    // Adds entity 2, which the consolidated list "1, 2" of the third case names.
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    // The month part comes from the start of the month text: "03 - MARÇO" gives "_03.zip", while
    // an empty text leaves nothing between the last underscore and the dot, as in
    // "ZUVGO_BALANÇO_1_.zip".
    const struct {
        const char *tipo, *entidades, *mes, *arquivo;
    } casos[] = {
        {"FOLHA", "1", "03 - MARÇO", "ZUVGO_FOLHA_1_03.zip"},
        {"BALANÇO", "1", "", "ZUVGO_BALANÇO_1_.zip"},
        {"BALANÇO", "1, 2", "", "ZUVGO_BALANÇO_1, 2_.zip"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.arquivo);
        const QString tipo = QString::fromUtf8(c.tipo);
        auto g = NovoGerador();
        const QString codigo = tipo == "FOLHA" ? QStringLiteral("EFP") : QStringLiteral("DDA");
        RegistraEscritorTeste(*g, tipo, codigo, "SELECT EMPRESA, NOME FROM TABEMPRESA");
        ASSERT_TRUE(g->Gera_arquivos(tipo, QString::fromUtf8(c.entidades), Pasta(), QString::fromUtf8(c.mes),
                                     true, false, std::nullopt));
        const QString zip = Pasta() + QString::fromUtf8(c.arquivo);
        EXPECT_EQ(g->NomeZip, QString::fromUtf8(c.arquivo));
        // Inside the archive an empty month is written as "00", unlike in the archive's own name:
        // the payroll gives EFP03.txt and the balance DDA00.txt. Comparing the whole key list also
        // shows that nothing else was packed.
        EXPECT_EQ(EntradasZip(zip).keys(), QStringList({codigo + (tipo == "FOLHA" ? "03" : "00") + ".txt"}));
        QFile::remove(zip);
    }
}

TEST_F(CompactaTest, ARunThatWritesNoFileLeavesTheEarlierArchiveByteForByte) {
    auto g = NovoGerador();
    RegistraEscritorTeste(*g, "MENSAL", "EMP", "SELECT EMPRESA, NOME FROM TABEMPRESA");
    ASSERT_TRUE(g->Gera_arquivos("MENSAL", "1", Pasta(), "03 - MARÇO", true, false, std::nullopt));
    const QString zip = Pasta() + "ZUVGO_MENSAL_1_03.zip";
    const QByteArray antes = LeArquivo(zip);
    // A ZIP without entries or comment is just its 22-byte end record, so a larger size proves
    // that the comparison below starts from an archive with content.
    ASSERT_GT(antes.size(), 22) << "the real run's archive holds its file";
    const QString nenhum = "Nenhum arquivo foi gerado!!!\r\nNenhum dos arquivos escolhidos é gerado para este "
                           "tipo de geração.\r\nO arquivo compactado anterior foi mantido.";
    // nothing ticked; only codes without a writer
    for (const QStringList &lista : {QStringList{}, QStringList{"ANL - ANULAÇÕES", "sem código"}}) {
        // Forgets the dialog of the previous pass, so that the count of one below belongs to this
        // run.
        dialogos->Clear();
        auto outro = NovoGerador();
        // The EMP writer is registered here too, so nothing is written because of the list and not
        // for want of a writer. An empty list selects nothing, whereas std::nullopt in the run
        // above let the writer work.
        RegistraEscritorTeste(*outro, "MENSAL", "EMP", "SELECT EMPRESA, NOME FROM TABEMPRESA");
        // Having nothing to write is not a failure: the run returns true and tells the user with a
        // warning.
        EXPECT_TRUE(outro->Gera_arquivos("MENSAL", "1", Pasta(), "03 - MARÇO", true, false, lista));
        EXPECT_EQ(LeArquivo(zip), antes) << lista.join(',').toStdString();
        ASSERT_EQ(dialogos->Count(), 1);
        EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtWarning);
        EXPECT_EQ(dialogos->Last().Text, nenhum);
    }
}

TEST_F(CompactaTest, TwoFilesOfOneNameLeaveOneEntryWithTheLaterFile) {
    QDir(Pasta()).mkpath("a");
    QDir(Pasta()).mkpath("b");
    // Entries are named without their folder, so these two different files both ask for the name
    // EMP0326.txt.
    Grava(Pasta() + "a/EMP0326.txt", "primeiro");
    Grava(Pasta() + "b/EMP0326.txt", "segundo");
    ASSERT_TRUE(
        CompactaArquivos({Pasta() + "a/EMP0326.txt", Pasta() + "b/EMP0326.txt"}, Pasta() + "d.zip", false));
    EXPECT_EQ(Executa("unzip", {"-Z", "-1", Pasta() + "d.zip"}).trimmed(), "EMP0326.txt");
    EXPECT_EQ(Executa("unzip", {"-p", Pasta() + "d.zip", "EMP0326.txt"}), "segundo");
}

// With a password too, each file of one name replaces the one before it, so the archive opens everywhere.
TEST_F(CompactaTest, AProtectedArchiveAlsoKeepsOneEntryPerNameWithTheLaterFile) {
    QDir(Pasta()).mkpath("a");
    QDir(Pasta()).mkpath("b");
    Grava(Pasta() + "a/EMP0326.txt", "primeiro");
    Grava(Pasta() + "b/EMP0326.txt", "segundo");
    QString erro;
    ASSERT_TRUE(CompactaArquivos({Pasta() + "a/EMP0326.txt", Pasta() + "b/EMP0326.txt"}, Pasta() + "s.zip", true,
                                 &erro, "segredo"))
        << erro.toStdString();
    EXPECT_EQ(Executa("unzip", {"-Z", "-1", Pasta() + "s.zip"}).trimmed(), "EMP0326.txt");
    // 7z writes the entry to its output together with its own messages, so the text is searched
    // for and not compared whole. Finding "primeiro" would mean that the replaced file is still
    // inside.
    const QString conteudo = Executa("7z", {"x", "-so", "-psegredo", Pasta() + "s.zip", "EMP0326.txt"});
    EXPECT_TRUE(conteudo.contains("segundo") && !conteudo.contains("primeiro")) << conteudo.toStdString();
}

TEST_F(CompactaTest, AnEmptyListGivesAnArchiveWithoutEntries) {
    int rc = -1;
    ASSERT_TRUE(CompactaArquivos({}, Pasta() + "v.zip", false));
    Executa("7z", {"t", Pasta() + "v.zip"}, &rc);
    EXPECT_EQ(rc, 0);
}

// A disk that fills up while the archive is written: packing fails and the earlier archive stays, byte
// for byte, with nothing left beside it (no file of the process may grow past 16 bytes meanwhile).
TEST(CompactaDiscoCheio, AnArchiveCutShortNeverReplacesTheEarlierOne) {
    // Both cases must hit the limit of 16 bytes. Even the archive without entries needs 22 bytes,
    // so it is cut short as well.
    const struct {
        const char *caso;
        bool comArquivo;
    } casos[] = {{"no entries", false}, {"one entry", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        QTemporaryDir dir;
        const QString pasta = dir.path() + '/';
        Grava(pasta + "x.txt", QByteArray(20000, 'x'));
        ASSERT_TRUE(CompactaArquivos({pasta + "x.txt"}, pasta + "a.zip", false));
        QFile zip(pasta + "a.zip");
        ASSERT_TRUE(zip.open(QIODevice::ReadOnly));
        const QByteArray antes = zip.readAll();
        zip.close();
        const QStringList lista = c.comArquivo ? QStringList{pasta + "x.txt"} : QStringList{};
        rlimit anterior{};
        ::getrlimit(RLIMIT_FSIZE, &anterior);
        // Growing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it
        // lets the write return an error that the packing can report.
        const auto sinal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = anterior;
        // The soft limit alone is lowered. The hard limit stays as it was, so the process may
        // raise the soft one again afterwards.
        limite.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &limite);
        QString erro;
        // The limit holds for the whole process, so nothing but the packing runs under it. The
        // result is kept and checked once the limit is back, when a test report written to a file
        // can grow again.
        const bool ok = CompactaArquivos(lista, pasta + "a.zip", false, &erro);
        ::setrlimit(RLIMIT_FSIZE, &anterior);
        std::signal(SIGXFSZ, sinal);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(erro.startsWith("Não foi possível gerar o arquivo compactado")) << erro.toStdString();
        ASSERT_TRUE(zip.open(QIODevice::ReadOnly));
        EXPECT_EQ(zip.readAll(), antes);
        // The listing is sorted by name and includes hidden files, so the full comparison catches
        // any leftover, whatever it is called.
        EXPECT_EQ(QDir(pasta).entryList(QDir::Files | QDir::Hidden), QStringList({"a.zip", "x.txt"}));
    }
}

// Why the archive could not be made is told in Portuguese, as for the text files: the folder that
// refuses the archive, a folder in the archive's place, the disk filling up. The earlier archive stays.
TEST(CompactaMotivo, TheReasonAPackingFailsIsToldInPortuguese) {
    enum class Caso { PastaSemEscrita, PastaComONome, DiscoCheio, ArquivoSoDeLeitura };
    // `motivo` is just the end of the message. The sentence before it, with the archive's path, is
    // the same in each case and is added in the comparison below.
    const struct {
        const char *nome;
        Caso caso;
        const char *motivo;
    } casos[] = {
        {"folder without write permission", Caso::PastaSemEscrita, ": sem permissão de escrita."},
        {"a folder of the archive's name", Caso::PastaComONome, ": existe uma pasta com esse nome."},
        {"file size limit reached", Caso::DiscoCheio, ": o arquivo passou do tamanho máximo permitido."},
        // a shared folder (anyone writes, only the owner replaces) whose archive is read-only and another's
        {"read-only archive of another user", Caso::ArquivoSoDeLeitura, ": sem permissão de escrita."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // the permission cases are seen by an ordinary user, which the superuser's test stands in for
        if ((c.caso == Caso::PastaSemEscrita || c.caso == Caso::ArquivoSoDeLeitura) && ::geteuid() != 0)
            continue;
        QTemporaryDir dir;
        // The archive goes into an inner folder whose permissions change from case to case, while
        // the outer one stays open for others to pass through. QTemporaryDir creates its folder
        // for the owner alone.
        const QString pasta = dir.path() + "/saida/";
        ASSERT_TRUE(QDir(dir.path()).mkdir("saida"));
        // the folder is reached by the common user too
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther);
        Grava(pasta + "x.txt", QByteArray(20000, 'x'));
        // The folder in the way is called b.zip, which leaves a.zip beside it as the earlier
        // archive to compare. In the other cases a.zip is itself the target.
        const QString zip = pasta + (c.caso == Caso::PastaComONome ? "b.zip" : "a.zip");
        if (c.caso == Caso::PastaComONome) {
            ASSERT_TRUE(QDir(pasta).mkdir("b.zip"));
        }
        ASSERT_TRUE(CompactaArquivos({pasta + "x.txt"}, pasta + "a.zip", false));
        const QByteArray antes = LeArquivo(pasta + "a.zip");
        QString erro;
        // Starts as true, so the check below passes only if a packing call really returned false.
        bool ok = true;
        if (c.caso == Caso::ArquivoSoDeLeitura) {
            // Mode 01777 lets anyone create files, but its sticky bit lets only the owner of a
            // file, or of the folder, rename or delete it. The common user can thus write a
            // temporary file here and still not put it in place of a.zip. QFile's permissions have
            // no flag for that bit, hence chmod.
            ASSERT_EQ(::chmod(QFile::encodeName(pasta).constData(), 01777), 0);
            QFile::setPermissions(zip, QFileDevice::ReadOwner | QFileDevice::ReadOther);
            {
                TAcessoDeUsuarioComum comum;
                ok = CompactaArquivos({pasta + "x.txt"}, zip, false, &erro);
            }
        } else if (c.caso == Caso::PastaSemEscrita) {
            QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                             QFileDevice::ReadOther | QFileDevice::ExeOther);
            {
                TAcessoDeUsuarioComum comum;
                ok = CompactaArquivos({pasta + "x.txt"}, zip, false, &erro);
            }
            // Removing files needs write permission on their folder, so the owner gets it back
            // before the temporary folder is deleted at the end of the pass.
            QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        } else if (c.caso == Caso::DiscoCheio) {
            rlimit anterior{};
            ::getrlimit(RLIMIT_FSIZE, &anterior);
            const auto sinal = std::signal(SIGXFSZ, SIG_IGN);
            rlimit limite = anterior;
            limite.rlim_cur = 16;
            ::setrlimit(RLIMIT_FSIZE, &limite);
            ok = CompactaArquivos({pasta + "x.txt"}, zip, false, &erro);
            ::setrlimit(RLIMIT_FSIZE, &anterior);
            std::signal(SIGXFSZ, sinal);
        } else {
            // No change of user or limit is needed here: a file cannot be renamed over a folder,
            // whoever tries it.
            ok = CompactaArquivos({pasta + "x.txt"}, zip, false, &erro);
        }
        EXPECT_FALSE(ok);
        // The whole message is compared, so a system error text in another language, or anything
        // added after the reason, would fail the case.
        EXPECT_EQ(erro, QStringLiteral("Não foi possível gerar o arquivo compactado \"%1\"")
                                .arg(QDir::toNativeSeparators(zip)) +
                            QString::fromUtf8(c.motivo));
        EXPECT_EQ(LeArquivo(pasta + "a.zip"), antes);
        EXPECT_TRUE(QDir(pasta).entryList({"*.tmp"}, QDir::Files | QDir::Hidden).isEmpty());
    }
}

} // namespace
