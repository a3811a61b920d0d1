/*
 * Serves two kinds of fixed lists through in-memory datasets: small code tables written in the
 * source, and the revenue deductions read once from an embedded resource. Both Preencher methods
 * follow the same path: rebuild the structure, append the rows, merge the change log and go to the
 * first row. The parsed catalogue is shared by later calls for as long as the program runs.
 */
#include "registers/core/TabelasTipos.h"

#include <QFile>
#include <QHash>
#include <QMutex>

QList<QPair<QString, QString>> TTabelasTipos::Linhas(const QString &tipo) {
    using L = QList<QPair<QString, QString>>;
    // Built on the first call and kept. The codes are texts whose leading zeros count: "1" in
    // table "04" and "01" in table "08" are different forms, and Preencher copies them unchanged.
    static const QHash<QString, L> tabelas = {
        {QStringLiteral("04"),
         {{"1", "PODER EXECUTIVO"},
          {"2", "PODER LEGISLATIVO"},
          {"3", "FUNDEF/FUNDEB"},
          {"4", "ADM. DIRETA - FUNDO ESPECIAL"},
          {"5", "ADM. INDIRETA - AUTARQUIA"},
          {"6", "ADM. INDIRETA - FUNDAÇÃO"},
          {"7", "EMPRESA PÚBLICA"},
          {"8", "SOCIEDADE DE ECONOMIA MISTA"},
          {"9", "RPPS (REGIME PRÓPRIO DE PREVIDÊNCIA SOCIAL)"},
          {"10", "FMS - FUNDO MUNICIPAL DE SAÚDE"},
          {"11", "FMAS - FUNDO MUNICIPAL DE ASSISTÊNCIA SOCIAL"},
          {"12", "FMCA - FUNDO MUNICIPAL DA CRIANÇA E ADOLESCENTE"},
          {"13", "FMH - FUNDO MUNICIPAL DE HABITAÇÃO"},
          {"14", "FME - FUNDO MUNICIPAL DE EDUCAÇÃO"}}},
        {QStringLiteral("08"), {{"01", "Depósitos"}, {"02", "Débitos Tesouraria"}, {"03", "Diversos"}}},
        {QStringLiteral("01"), {{"01", "Depósitos e Consignações"}}},
        {QStringLiteral("03"),
         {{"02", "Débitos de Tesouraria"}, {"03", "Ativo Realizável"}, {"05", "Diversos"}}},
        {QStringLiteral("TLF"),
         {{"01", "Depósitos e Consignações"},
          {"02", "Débitos de Tesouraria"},
          {"03", "Ativo Realizável"},
          {"04", "Transferências Financeiras"},
          {"05", "Diversos"}}},
        {QStringLiteral("02"), {{"001", "INSS"}, {"002", "RPPS"}, {"003", "IRRF"}, {"004", "ISSQN"}}},
        {QStringLiteral("09"), {{"01", "Superávit"}, {"02", "Déficit"}}},
    };
    return tabelas.value(tipo);
}

void TTabelasTipos::Preencher(TClientDataSet &cds, const QString &tipo) {
    // The dataset has to be closed and its old definitions dropped before new ones are added;
    // otherwise a second call would add "codigo" and "descr" again.
    cds.Close();
    cds.FieldDefs().clear();
    cds.AddFieldDef(QStringLiteral("codigo"), TFieldType::ftString, 10);
    cds.AddFieldDef(QStringLiteral("descr"), TFieldType::ftString, 120);
    cds.CreateDataSet();
    cds.EmptyDataSet();
    for (const auto &[codigo, descr] : Linhas(tipo)) {
        cds.Append();
        cds.FieldByName(QStringLiteral("codigo")).SetAsString(codigo);
        cds.FieldByName(QStringLiteral("descr")).SetAsString(descr);
        cds.Post();
    }
    // Makes the appended rows the dataset's original data, so that they do not count as pending
    // changes.
    cds.MergeChangeLog();
    cds.First();
}

namespace {

struct TCatalogo {
    QList<TDeducaoReceita> Ate2021;
    QList<TDeducaoReceita> Desde2022;
};

// Parses the resource under a mutex on the first call and hands out the same object afterwards.
// Callers read the reference after the lock is released, which works because nothing changes the
// lists once `lido` is true.
const TCatalogo &Catalogo() {
    static QMutex mutex;
    static TCatalogo catalogo;
    static bool lido = false;
    QMutexLocker lock(&mutex);
    if (lido)
        return catalogo;
    QFile f(QStringLiteral(":/registers/deducoes_receita.txt"));
    // Throwing here leaves `lido` false and the lists empty, so the next call tries the resource
    // again.
    if (!f.open(QIODevice::ReadOnly))
        throw EZuvError(QStringLiteral("Catálogo de deduções da receita não encontrado."));
    QString secao;
    QList<QPair<QString, QString>> bases;
    QStringList sufixos;
    for (const QString &linha : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        // Just the carriage return is cut. Blanks stay, because a suffix line is joined to a name
        // exactly as it stands.
        QString l = linha;
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
        if (l.isEmpty() || l.startsWith(QLatin1Char('#')))
            continue;
        if (l.startsWith(QLatin1Char('['))) {
            secao = l;
            continue;
        }
        const QStringList campos = l.split(QLatin1Char('\t'));
        // A line whose number of tab-separated fields does not fit its section is passed over
        // without an error. In [ate2021] the order is type, code, name, and the first character of
        // the type is kept.
        if (secao == QLatin1String("[ate2021]") && campos.size() == 3)
            catalogo.Ate2021.append({campos[1], campos[2], campos[0].at(0)});
        else if (secao == QLatin1String("[bases2022]") && campos.size() == 2)
            bases.append({campos[0], campos[1]});
        else if (secao == QLatin1String("[sufixos2022]"))
            sufixos.append(l);
    }
    // Every base is combined with every suffix, and the suffix's position from 1 is added to the
    // code. A base "123" with two suffixes gives "1231" and "1232", so reordering the suffix lines
    // changes which code a name gets.
    for (const auto &[codigo, nome] : bases)
        for (int k = 0; k < sufixos.size(); ++k)
            catalogo.Desde2022.append({codigo + QString::number(k + 1), nome + sufixos[k], QLatin1Char('A')});
    lido = true;
    return catalogo;
}

} // namespace

QList<TDeducaoReceita> TCatalogoDeducoes::Lista(int exercicio) {
    // 2021 still takes the first list; 2022 is the first year of the second.
    return exercicio < 2022 ? Catalogo().Ate2021 : Catalogo().Desde2022;
}

void TCatalogoDeducoes::Preencher(TClientDataSet &cds, int exercicio) {
    cds.Close();
    // An earlier call left the TIPO filter on; it goes off before the structure is rebuilt and
    // comes back after the rows are in.
    cds.SetFiltered(false);
    cds.FieldDefs().clear();
    cds.AddFieldDef(QStringLiteral("CODRE"), TFieldType::ftString, 21);
    cds.AddFieldDef(QStringLiteral("NOMRE"), TFieldType::ftString, 200);
    cds.AddFieldDef(QStringLiteral("TIPO"), TFieldType::ftString, 1);
    cds.CreateDataSet();
    cds.EmptyDataSet();
    cds.FieldByName(QStringLiteral("CODRE")).SetDisplayLabel(QStringLiteral("Cód.Receita ZUV"));
    cds.FieldByName(QStringLiteral("NOMRE")).SetDisplayLabel(QStringLiteral("Descrição"));
    cds.FieldByName(QStringLiteral("TIPO")).SetDisplayLabel(QStringLiteral("Tipo"));
    for (const TDeducaoReceita &d : Lista(exercicio)) {
        cds.Append();
        cds.FieldByName(QStringLiteral("CODRE")).SetAsString(d.Codigo);
        cds.FieldByName(QStringLiteral("NOMRE")).SetAsString(d.Nome);
        cds.FieldByName(QStringLiteral("TIPO")).SetAsString(QString(d.Tipo));
        cds.Post();
    }
    cds.MergeChangeLog();
    // Only analytic codes may be picked.
    cds.SetFilter(QStringLiteral("TIPO = 'A'"));
    cds.SetFiltered(true);
    cds.First();
}
