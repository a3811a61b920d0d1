#include "DemoDataMensal2020.h"
#include "DemoComum.h"

namespace demo {

void FillContabilMensal2020(TFDConnection &c, int ano) {
    const QDate inicio(ano - 1, 11, 15), fim(ano, 3, 31);
    c.ExecSQL(QStringLiteral("UPDATE RESPONSAVEIS SET DATA_INICIO = :I, DATA_FIM = :F WHERE DB = :DB AND "
                             "EMPRESA = :E AND SUBSTRING(TIPO_RESP FROM 1 FOR 1) IN ('1', '2', '3', '4', '5', '6', "
                             "'8')"),
              {{"I", inicio}, {"F", fim}, {"DB", kDb}, {"E", kEntidadePrincipal}});

    // contract C0001 of the March commitments, signed on 2 March for the year
    c.ExecSQL(QStringLiteral(
                  "UPDATE CONTRATOS SET OBJETO = :O, DTASSI = :D, VIGENI = :D, VIGENF = :F, DTPUBL = :P, "
                  "VALCON = 40000, MODALI = 'PREGÃO', PROCLIC = '000002/20', NPROLI = '2020000002', "
                  "BALCO_DEBITO = '712110000', TIPOCO = '01', TIPOCOOBRA = '01', NUMANU = '1', DTANULA = :A "
                  "WHERE DB = :DB AND CODIGO = 'C0001'"),
              {{"O", QStringLiteral("Aquisição de material de expediente")},
               {"D", QDate(ano, 3, 2)},
               {"F", QDate(ano, 12, 31)},
               {"P", QDate(ano, 3, 4)},
               {"A", QDate(ano, 3, 27)},
               {"DB", kDb}});
    Insert(c, "CONTRATOS_OBRA", {{"CONTRATO", "C0001"}, {"CODOBRA", 1}});
    const struct {
        const char *termo, *historico;
        QDate data;
        QVariant encerramento;
        int valor;
    } termos[] = {{"00001/20", "PRORROGAÇÃO DE PRAZO", QDate(ano, 3, 16), QDate(ano + 1, 3, 31), 0},
                  {"00002/20", "ACRÉSCIMO", QDate(ano, 3, 20), QVariant(), 5000},
                  {"00000/00", "RESCISÃO", QDate(ano, 3, 27), QVariant(), -2000}};
    for (const auto &t : termos)
        Insert(c, "CONTRATOSADITAMENTO",
               {{"PK_CONTRATOSADITAMENTO", NewPk(c)},
                {"CONTRATO", "C0001"},
                {"TERMO", QLatin1String(t.termo)},
                {"TIPOHIST", QString::fromUtf8(t.historico)},
                {"DTLAN", t.data},
                {"DATAABERTURA", t.data},
                {"DATAENCERRAMENTO", t.encerramento},
                {"VALOR", Cur(Currency::FromInt(t.valor))}});
    // the commitment annulled with the cancellation
    Insert(c, "DESPES",
           {{"PK_DESPES", NewPk(c)},
            {"PKEMP", 1090},
            {"PKEMPA", 1001},
            {"FICHA", 101},
            {"NEMPG", 1090},
            {"DATAE", QDate(ano, 3, 27)},
            {"VADEM", Cur(Currency::FromInt(-2000))},
            {"TPEM", "GL"},
            {"CODIF", 2},
            {"CONTRATO", "C0001"},
            {"TERMO", "00000/00"}});
}

} // namespace demo
