/*
 * Shared base of the balance-sheet writers: it builds file names, common query parameters and
 * funding-source codes, and registers the writers with the module that runs them. A registered
 * writer gets that module back by pointer, along with its option set where it takes one. The Sql
 * functions return text fragments for a writer's SELECT; the columns SqlFonte names are the ones
 * FonteBalancoDaLinha reads back from the row. GeraArquivoBalanco wraps the writing of one file,
 * so that a failure is logged and shown before it stops the run.
 */
#include "generation/writers/BalancoComum.h"

#include "foundation/db/SqlText.h"
#include "generation/writers/DmArqsEscritores.h"
#include "generation/writers/Escritores2026.h"
#include "platform/ValueText.h"

#include <QDate>
#include <QDir>

// Code "IDE" with Exerc "2026" gives "IDE2026.txt".
QString NomeArquivoBalanco(const TDmArqsBase &g, const QString &codigo) {
    return codigo + g.Exerc + QStringLiteral(".txt");
}

// Adds to params and returns the entity list's SQL text, so the statement that takes this text
// must be run with the same params. Exerc has to be a number: anything else turns into year 0, for
// which INI is an invalid date.
QString ParametrosBalanco(const TDmArqsBase &g, QVariantMap &params) {
    params.insert(QStringLiteral("ANO"), g.Exerc.toInt());
    params.insert(QStringLiteral("INI"), QDate(g.Exerc.toInt(), 1, 1));
    return g.ListaEntidadesSql(params, QStringLiteral("ENT"));
}

QString FonteBalanco(const QVariant &grupo, const QVariant &codigo, const QVariant &vinculo) {
    // the code zero-filled to two digits and cut to its last two: 500 is "00" like 869
    const QString fonte = CodigoFonte(grupo, codigo, QVariant(), TFormaCodigoFonte::Inteiro);
    // A null, blank or non-numeric group counts as 0, so the result still starts with a digit.
    const QString g = QString::number(grupo.isNull() ? 0 : StrToIntDef(grupo.toString().trimmed(), 0));
    // The group's digits are dropped from the front before the last two are taken: group 1 with
    // "105" leaves "05" and gives "105" again, followed by the trimmed link if there is one.
    return g + fonte.mid(g.size()).right(2) + (vinculo.isNull() ? QString() : vinculo.toString().trimmed());
}

// The query must also select VINGRUPO itself, as SqlFonte supplies just the group and the code.
QString FonteBalancoDaLinha(TClientDataSet *d) {
    return FonteBalanco(d->FieldByName("FONGRUPO").Value(), d->FieldByName("FONCODIGO").Value(),
                        d->FieldByName("VINGRUPO").Value());
}

// The file is opened outside the try, so a failure to open it goes straight to ExecutaEscritor
// without the log entry made here.
void GeraArquivoBalanco(TDmArqsBase &g, const QString &nome, const std::function<void()> &corpo) {
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        try {
            corpo();
        } catch (const EAbort &) {
            // An abort is passed on without being logged as an error of the file.
            throw;
        } catch (const std::exception &e) {
            // Both texts go into one arg call, so a "%1" inside the path or the error message is
            // not replaced in turn.
            const QString motivo = QString::fromStdString(e.what());
            g.GravaLog(QStringLiteral("ARQ.") + g.CodigoArquivoAtual(),
                       QStringLiteral("Arquivo não concluído por erro na geração"), QStringLiteral("E"), nome,
                       QStringLiteral("O arquivo \"%1\" não foi concluído e não foi gravado; a geração foi "
                                      "interrompida e o arquivo compactado não foi gerado.\r\nErro: %2")
                           .arg(QDir::toNativeSeparators(g.PathTXT + nome), motivo),
                       QStringLiteral("Corrija a causa do erro e gere os arquivos novamente. Se o erro "
                                      "persistir, contate o suporte."),
                       g.Seq);
            // Progress is optional; a run without a screen leaves it null.
            if (IProgressoGeracao *p = g.Contexto().Progresso)
                p->ConcluirArquivo(QString(), DateToStr(g.Hoje()), QString(),
                                   QString::number(g.QtdErros) + QStringLiteral(" ERROS!"),
                                   icDadosIncorretos);
            // Rethrown so that the caller learns of the failure and does not take the file as
            // finished.
            throw;
        }
    });
}

TOpcoesBalancoPFD OpcoesBalancoPFDDoOrgao() {
    TOpcoesBalancoPFD o;
    o.FontesDasEntidadesIguais = true;
    o.FontesNaOrdemGravada = true;
    o.Fonte869NaOrdemComo00 = true;
    return o;
}

TOpcoesBalancoDES OpcoesBalancoDESDoOrgao() {
    TOpcoesBalancoDES o;
    o.FonteDasFontesComoGravada = true;
    o.MovimentosDeQualquerEntidade = true;
    o.DetalhesDeQualquerEntidade = true;
    o.Fonte869NaOrdemComo00 = true;
    return o;
}

TOpcoesBalancoREC OpcoesBalancoRECDoOrgao() {
    TOpcoesBalancoREC o;
    o.FonteComoGravada = true;
    o.MovimentosDeQualquerEntidade = true;
    // a revenue whose origin the revenue table lacks is still the year's revenue: it is reported under
    // its origin's item (or its own code), never left out with its collections
    o.ReceitaSemOrigemCadastrada = true;
    return o;
}

// The registered functions hold a plain pointer to g, so they must not be called once g is
// destroyed.
void RegistraEscritores2026Balanco(TDmArqsEscritores &g) {
    TDmArqsEscritores *p = &g;
    const QString balanco = TiposGeracao::Balanco;
    const std::pair<const char *, void (*)(TDmArqsBase &)> escritores[] = {
        {"IDE", GeraBalancoIDE}, {"ORGAO", GeraBalancoORGAO}, {"AFD", GeraBalancoAFD}, {"AFR", GeraBalancoAFR},
        {"APB", GeraBalancoAPB}, {"ROP", GeraBalancoROP},     {"APC", GeraBalancoAPC},
        {"PFR", GeraBalancoPFR}, {"PPD", GeraBalancoPPD},
        {"REP", GeraBalancoREP}, {"COM", GeraBalancoCOM},     {"BLP", GeraBalancoBLP},
        {"DDA", GeraBalancoDDA}, {"BAC", GeraBalancoBAC}};
    for (const auto &[codigo, fn] : escritores) {
        // A named copy is needed because C++17 does not let a lambda capture a structured binding.
        auto escritor = fn;
        g.RegistraEscritor(balanco, QLatin1String(codigo), [p, escritor](const QString &) { escritor(*p); });
    }
    // REC and the source records "12" of DES write the source's code as the rows spell it (group 1 with
    // code "5" is "015"); the detail records "13" of DES keep it in two digits ("105"). Both count the
    // changes and execution of every entity of the court organ beside the chosen ones' budget.
    g.RegistraEscritor(balanco, QStringLiteral("REC"),
                       [p](const QString &) { GeraBalancoREC(*p, OpcoesBalancoRECDoOrgao()); });
    g.RegistraEscritor(balanco, QStringLiteral("PFD"),
                       [p](const QString &) { GeraBalancoPFD(*p, OpcoesBalancoPFDDoOrgao()); });
    g.RegistraEscritor(balanco, QStringLiteral("DES"),
                       [p](const QString &) { GeraBalancoDES(*p, OpcoesBalancoDESDoOrgao()); });
    // VersaoPrograma is looked up when the writer runs, so it may be set after registration; if
    // unset, the version is empty.
    g.RegistraEscritor(balanco, QStringLiteral("ISI"), [p](const QString &) {
        GeraBalancoISI(*p, p->VersaoPrograma ? p->VersaoPrograma() : QString());
    });
}

// Returns the group's expression first, then the code's. Code 869 becomes 0 and 500 stays 500; a
// null code fails the comparison and comes out null through the ELSE.
std::pair<QString, QString> SqlValoresFonte(const QString &grupo, const QString &codigo) {
    // a group or code that is blank or stored as no number has none (the statement goes on)
    const QString c = SqlInteiroDoTexto(codigo);
    return {SqlInteiroDoTexto(grupo), QStringLiteral("CASE WHEN %1 = 869 THEN 0 ELSE %1 END").arg(c)};
}

QString SqlFonte(const QString &grupo, const QString &codigo) {
    const auto [g, c] = SqlValoresFonte(grupo, codigo);
    return QStringLiteral("%1 AS FONGRUPO, %2 AS FONCODIGO").arg(g, c);
}

// Here 869 is compared as text and the column is not trimmed; nulls and blanks come through as
// stored.
QString SqlFonteGravada(const QString &t, bool fonte869Como00) {
    const QString codigo = t + QStringLiteral(".FONCODIGO");
    return QStringLiteral("%1.FONGRUPO AS GRUPOGRAVADO, %2 AS CODIGOGRAVADO")
        .arg(t, fonte869Como00 ? QStringLiteral("CASE WHEN %1 = '869' THEN '00' ELSE %1 END").arg(codigo) : codigo);
}

// NULLIF turns a blank into null, so that COALESCE gives '1' for null and blank alike; ' 2 '
// becomes '2'.
QString SqlGrupoComPadrao(const QString &t) {
    return QStringLiteral("COALESCE(NULLIF(TRIM(%1.FONGRUPO), ''), '1')").arg(t);
}

QString SqlCodigoComPadrao(const QString &t) {
    return QStringLiteral("COALESCE(NULLIF(TRIM(%1.FONCODIGO), ''), '00')").arg(t);
}

// Unlike SqlFonteGravada, this fills gaps and trims before comparing with '869'. With the flag
// set, a null group and code '869' give '1' and '00', the same pair as a row with neither; without
// it the code stays '869'.
QString SqlFonteGravadaComPadroes(const QString &t, bool fonte869Como00) {
    const QString grupo = SqlGrupoComPadrao(t);
    const QString codigo = SqlCodigoComPadrao(t);
    return QStringLiteral("CAST(%1 AS VARCHAR(3)) AS GRUPOGRAVADO, CAST(%2 AS VARCHAR(4)) AS CODIGOGRAVADO")
        .arg(grupo, fonte869Como00 ? QStringLiteral("CASE WHEN %1 = '869' THEN '00' ELSE %1 END").arg(codigo)
                                   : codigo);
}
