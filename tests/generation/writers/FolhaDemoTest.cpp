// A payroll run of March on the demo municipality: the city hall's personnel commitments of the
// month, each a record of 60 characters, and the trailer.
#include "generation/writers/LoaFixture.h"

#include "foundation/db/DatabaseBuilder.h"
#include "support/DemoDatabases.h"
#include "tools/dbtool/DemoData.h"

#include <QDir>

namespace {

TEST(FolhaDemo, MarchWritesTheCityHallsPersonnelCommitmentsOfItsWidth) {
    QTemporaryDir bases, saida;
    demo_testes::CopiaDemo(bases.path());
    auto abre = [&](TSuiteDatabase db) {
        auto c = std::make_unique<TFDConnection>();
        c->Params().Database = QDir(bases.path()).filePath(TDatabaseBuilder::FileName(db, 2026));
        c->Open();
        return c;
    };
    auto conn = abre(TSuiteDatabase::Contabil);
    auto tasmor = abre(TSuiteDatabase::Tasmor);
    TRecordingDialogService::TScope dialogos;
    TProgressoGravado progresso;
    TContextoGeracao ctx;
    ctx.Conexao = conn.get();
    ctx.ConexaoTasmor = [&] { return tasmor.get(); };
    ctx.Progresso = &progresso;
    TDmArqs_2026 g(ctx);
    const QString pasta = saida.path() + u'/';
    ASSERT_TRUE(g.Gera_arquivos("FOLHA", "1", pasta, "03 - MARÇO", false, false, std::nullopt));
    EXPECT_TRUE(g.temIntegracaoTasmor) << "the demo's payroll database is reachable";
    EXPECT_EQ(g.CdsLog->RecordCount(), 0);

    const QByteArray bytes = LeArquivo(pasta + "EFP0326.txt");
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    QList<QByteArray> linhas = bytes.left(bytes.size() - 2).split('\n');
    for (QByteArray &l : linhas) {
        ASSERT_TRUE(l.endsWith('\r') || &l == &linhas.last());
        if (l.endsWith('\r'))
            l.chop(1);
        EXPECT_EQ(l.size(), 60) << l.toStdString();
    }
    // Records numbered in order; the trailer last. Other parts of the demo may add commitments of
    // their own: the payroll demo's are checked by their numbers (9001 to 9008).
    QStringList semSequencia;
    for (int i = 0; i + 1 < linhas.size(); ++i) {
        const QString l = QString::fromLatin1(linhas[i]);
        EXPECT_EQ(l.right(6), QString::number(i + 1).rightJustified(6, u'0')) << l.toStdString();
        semSequencia << l.left(54);
    }
    EXPECT_EQ(linhas.last(),
              "99" + QByteArray(52, ' ') + QByteArray::number(linhas.size()).rightJustified(6, '0'));
    QStringList doDemoDaFolha;
    for (const QString &l : semSequencia)
        if (l.mid(27, 3) == u"009") // the commitment's number
            doDemoDaFolha << l;
    // Program 0001, court codes 11 of the entity and of its unit, function 04, sub-function 122,
    // activity 2-001; then element, sub-element, number, date and value. The commitment of
    // February, the one of value zero, the annulment and the other entities' are left out.
    const QString comum = "10"
                          "0001"
                          "11"
                          "11"
                          "04"
                          "122"
                          "2"
                          "001";
    EXPECT_EQ(doDemoDaFolha, QStringList({comum + "319011"
                                                  "01"
                                                  "009001"
                                                  "05032026"
                                                  "0000185432,17",
                                          comum + "319013"
                                                  "02"
                                                  "009002"
                                                  "05032026"
                                                  "0000041230,55",
                                          comum + "319004"
                                                  "00"
                                                  "009003"
                                                  "10032026"
                                                  "0000023900,00"}));
}

} // namespace
