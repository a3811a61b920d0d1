/*
 * Parses the catalogue list language and runs it against the row writers. Ler turns each
 * meaningful line into one instruction and fills in the jump targets of the conditions as it goes,
 * so Executar can walk a flat sequence by index, without recursion. ParaCadaLinha is a second way
 * through the same instructions: it hands the rows to a callback and ignores conditions. In both
 * walks a row belongs to the table named by the last `tabela` passed.
 */
#include "catalogues/RoteiroCatalogo.h"

#include "catalogues/UsoCatalogos.h"
#include "foundation/core/Dialogs.h"
#include "foundation/db/TransacaoEscopo.h"
#include "platform/Errors.h"

#include <QFile>
#include <QRegularExpression>

// The names Ler accepts and Contar joins into SQL. The list is wider than what GravarLinha can
// write: FONTE_STN, OBJETIVO_ODS and META_ODS pass the parser but have no writer there.
const QStringList &TRoteiroCatalogo::Tabelas() {
    static const QStringList t{
        QStringLiteral("FONINDUSO"), QStringLiteral("FONGRUPO"),     QStringLiteral("VINCODIGO"),
        QStringLiteral("FONCODIGO"), QStringLiteral("FONRO"),        QStringLiteral("VINGRUPO"),
        QStringLiteral("FONTE_STN"), QStringLiteral("OBJETIVO_ODS"), QStringLiteral("META_ODS")};
    return t;
}

namespace {
[[noreturn]] void Falhar(const QString &nome, int linha, const QString &msg) {
    throw EZuvError(QStringLiteral("Lista de catálogo %1, linha %2: %3").arg(nome).arg(linha).arg(msg));
}

// Splits a line into words, "quoted" texts and ?.
QList<TCampoRoteiro> Palavras(const QString &s, const QString &nome, int linha) {
    QList<TCampoRoteiro> r;
    int i = 0;
    const int n = s.size();
    while (i < n) {
        if (s[i] == QLatin1Char(' ') || s[i] == QLatin1Char('\t')) {
            ++i;
            continue;
        }
        TCampoRoteiro c;
        if (s[i] == QLatin1Char('"')) {
            c.Citado = true;
            ++i;
            bool fechou = false;
            while (i < n) {
                const QChar ch = s[i++];
                // A backslash is dropped and the next character kept as it is, which is how a
                // quote gets inside a text. One that ends the line is kept, and the text then
                // fails as unclosed.
                if (ch == QLatin1Char('\\') && i < n) {
                    c.Texto += s[i++];
                } else if (ch == QLatin1Char('"')) {
                    fechou = true;
                    break;
                } else {
                    c.Texto += ch;
                }
            }
            if (!fechou)
                Falhar(nome, linha, QStringLiteral("texto sem aspas de fechamento"));
        } else {
            while (i < n && s[i] != QLatin1Char(' ') && s[i] != QLatin1Char('\t'))
                c.Texto += s[i++];
            // Only a bare ? marks a missing value; a quoted "?" is an ordinary text.
            if (c.Texto == QLatin1String("?"))
                c.Ausente = true;
        }
        r << c;
    }
    return r;
}
} // namespace

TRoteiroCatalogo TRoteiroCatalogo::Ler(const QString &texto, const QString &nome) {
    TRoteiroCatalogo r;
    r.m_nome = nome;
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    // Positions rather than references, because m_instrucoes grows while a condition is open and
    // may move its elements. The last entry is the innermost condition.
    QList<int> abertas; // conditions not closed yet
    bool temTabela = false;
    // The columns `se_nenhum` may name. Contar puts the name into the SQL text without checking
    // it, so the check has to be made here.
    static const QStringList colunas{
        QStringLiteral("PADRAO"),       QStringLiteral("VINGRUPO"),      QStringLiteral("VINCODIGO"),
        QStringLiteral("FONTIPO"),      QStringLiteral("FONGRUPO"),      QStringLiteral("FONCODIGO"),
        QStringLiteral("FONRO"),        QStringLiteral("FONINDUSO"),     QStringLiteral("DESCRICAO"),
        QStringLiteral("FONGRUPODESC"), QStringLiteral("FONCODIGODESC"), QStringLiteral("VINGRUPONOME"),
        QStringLiteral("VINCODIGONOME")};
    // Called before the instruction is appended, so the current size is the index it is about to
    // get.
    auto abrir = [&] { abertas.append(int(r.m_instrucoes.size())); };
    for (int n = 0; n < linhas.size(); ++n) {
        QString l = linhas[n];
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
        const QString t = l.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char('#')))
            continue;
        QList<TCampoRoteiro> p = Palavras(l, nome, n + 1);
        TInstrucaoRoteiro i;
        i.NumeroLinha = n + 1;
        const QString cmd = p.takeFirst().Texto;
        if (cmd == QLatin1String("tabela")) {
            if (p.size() != 1 || !Tabelas().contains(p[0].Texto))
                Falhar(nome, n + 1, QStringLiteral("tabela desconhecida"));
            i.Tipo = TInstrucaoRoteiro::Tabela;
            temTabela = true;
        } else if (cmd == QLatin1String("linha")) {
            if (!temTabela)
                Falhar(nome, n + 1, QStringLiteral("linha antes da tabela"));
            i.Tipo = TInstrucaoRoteiro::Linha;
            // Limits count only ahead of the code: `linha desde=2019 ate=2021 500` gives Desde
            // 2019 and Ate 2021, and 500 becomes the first field. They are removed from p, so
            // field positions stay the same with or without them.
            while (!p.isEmpty() && !p[0].Ausente &&
                   (p[0].Texto.startsWith(QLatin1String("desde=")) ||
                    p[0].Texto.startsWith(QLatin1String("ate=")))) {
                const QString w = p.takeFirst().Texto;
                bool ok = false;
                const int ano = w.mid(w.indexOf(QLatin1Char('=')) + 1).toInt(&ok);
                if (!ok)
                    Falhar(nome, n + 1, QStringLiteral("exercício inválido"));
                (w.startsWith(QLatin1String("desde=")) ? i.Desde : i.Ate) = ano;
            }
            if (p.isEmpty())
                Falhar(nome, n + 1, QStringLiteral("linha sem código"));
        } else if (cmd == QLatin1String("se_ausente")) {
            if (p.size() < 2 || p.size() > 3 || !Tabelas().contains(p[0].Texto))
                Falhar(nome, n + 1, QStringLiteral("condição inválida"));
            i.Tipo = TInstrucaoRoteiro::SeAusente;
            abrir();
        } else if (cmd == QLatin1String("se_algum_ausente")) {
            const bool valida = p.size() >= 2 && Tabelas().contains(p[0].Texto);
            if (!valida)
                Falhar(nome, n + 1, QStringLiteral("condição inválida"));
            i.Tipo = TInstrucaoRoteiro::SeAlgumAusente;
            abrir();
        } else if (cmd == QLatin1String("se_vazia")) {
            if (p.size() != 1 || !Tabelas().contains(p[0].Texto))
                Falhar(nome, n + 1, QStringLiteral("condição inválida"));
            i.Tipo = TInstrucaoRoteiro::SeVazia;
            abrir();
        } else if (cmd == QLatin1String("se_nenhum")) {
            if (p.size() < 3 || !Tabelas().contains(p[0].Texto) || !colunas.contains(p[1].Texto))
                Falhar(nome, n + 1, QStringLiteral("condição inválida"));
            // numbers (#N) all or none
            static const QRegularExpression numero(QStringLiteral("^#[0-9]{1,18}$"));
            // Contar looks at the first value alone and then cuts one character from each, so a
            // mixture such as `#1 102` would search for 1 and 2. The limit of 18 digits keeps the
            // number within 64 bits.
            const bool numerico = p[2].Texto.startsWith(QLatin1Char('#'));
            for (int k = 2; k < p.size(); ++k)
                if (p[k].Texto.startsWith(QLatin1Char('#')) != numerico ||
                    (numerico && !numero.match(p[k].Texto).hasMatch()))
                    Falhar(nome, n + 1, QStringLiteral("condição inválida"));
            i.Tipo = TInstrucaoRoteiro::SeNenhum;
            abrir();
        } else if (cmd == QLatin1String("senao")) {
            // A second `senao` for the same condition is refused too, since its index is already
            // set.
            if (abertas.isEmpty() || r.m_instrucoes[abertas.last()].IndiceSenao >= 0)
                Falhar(nome, n + 1, QStringLiteral("senao sem condição"));
            r.m_instrucoes[abertas.last()].IndiceSenao = int(r.m_instrucoes.size());
            i.Tipo = TInstrucaoRoteiro::Senao;
        } else if (cmd == QLatin1String("fim")) {
            if (abertas.isEmpty())
                Falhar(nome, n + 1, QStringLiteral("fim sem condição"));
            // Closes the innermost condition. For se_vazia at 0, a row at 1, senao at 2, a row at
            // 3 and fim at 4, the condition gets IndiceSenao 2 and IndiceFim 4, and the senao gets
            // IndiceFim 4 as well. The reference is good only until the push_back below.
            TInstrucaoRoteiro &cond = r.m_instrucoes[abertas.takeLast()];
            cond.IndiceFim = int(r.m_instrucoes.size());
            if (cond.IndiceSenao >= 0)
                r.m_instrucoes[cond.IndiceSenao].IndiceFim = cond.IndiceFim;
            i.Tipo = TInstrucaoRoteiro::Fim;
        } else if (cmd == QLatin1String("atomico") || cmd == QLatin1String("nome_anterior") ||
                   cmd == QLatin1String("realinha_contas")) {
            i.Tipo = cmd == QLatin1String("atomico")         ? TInstrucaoRoteiro::Atomico
                     : cmd == QLatin1String("nome_anterior") ? TInstrucaoRoteiro::NomeAnterior
                                                             : TInstrucaoRoteiro::RealinhaContas;
        } else if (cmd == QLatin1String("expurga")) {
            // `tolerante` is recognised as the last word and unquoted, and is removed so that the
            // operand count below does not see it.
            if (!p.isEmpty() && p.last().Texto == QLatin1String("tolerante") && !p.last().Citado) {
                i.Tolerante = true;
                p.removeLast();
            }
            if (p.isEmpty() || p.size() > 2 || !Tabelas().contains(p[0].Texto) ||
                (p.size() == 2 && p[1].Texto != QLatin1String("padrao") &&
                 !p[1].Texto.startsWith(QLatin1String("inicio="))))
                Falhar(nome, n + 1, QStringLiteral("expurgo inválido"));
            i.Tipo = TInstrucaoRoteiro::Expurga;
        } else if (cmd == QLatin1String("recodifica")) {
            bool ok = false;
            // The comma expression runs the conversion for its effect on ok and then yields !ok.
            // It is reached only with at least two operands, so p[1] exists.
            if (p.size() < 2 || p.size() > 3 || !Tabelas().contains(p[0].Texto) ||
                (p[1].Texto.toInt(&ok), !ok))
                Falhar(nome, n + 1, QStringLiteral("recodificação inválida"));
            i.Tipo = TInstrucaoRoteiro::Recodifica;
        } else if (cmd == QLatin1String("anteriores")) {
            i.Tipo = TInstrucaoRoteiro::Anteriores;
        } else if (cmd == QLatin1String("aviso")) {
            if (p.size() != 1)
                Falhar(nome, n + 1, QStringLiteral("aviso sem texto"));
            i.Tipo = TInstrucaoRoteiro::Aviso;
        } else {
            Falhar(nome, n + 1, QStringLiteral("instrução desconhecida: ") + cmd);
        }
        i.Campos = p;
        r.m_instrucoes.push_back(std::move(i));
    }
    // An open condition would have no IndiceFim, and Executar would have no place to jump to.
    if (!abertas.isEmpty())
        Falhar(nome, linhas.size(), QStringLiteral("condição sem fim"));
    return r;
}

TRoteiroCatalogo TRoteiroCatalogo::Carregar(const QString &caminho) {
    QFile f(QStringLiteral(":/catalogues/data/") + caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw EZuvError(QStringLiteral("Lista de catálogo não encontrada: ") + caminho);
    return Ler(QString::fromUtf8(f.readAll()), caminho);
}

// The meaning of a field depends on its position and the table. A row shorter than its table
// expects reads default fields instead of running past the list. A table with no writer raises
// here, when the row is run, and not while parsing.
void TRoteiroCatalogo::GravarLinha(TGravadoresCatalogo &g, const QString &tabela,
                                   const TInstrucaoRoteiro &i) const {
    auto campo = [&](int k) { return k < i.Campos.size() ? i.Campos[k] : TCampoRoteiro{}; };
    auto texto = [&](int k) { return campo(k).Texto; };
    auto opc = [&](int k) { return campo(k).Opcional(); };
    if (tabela == QLatin1String("FONINDUSO"))
        g.GravaFonIndUso(texto(0), opc(1));
    else if (tabela == QLatin1String("FONGRUPO"))
        g.GravaFonGrupo(texto(0), texto(1), opc(2));
    else if (tabela == QLatin1String("VINCODIGO"))
        g.GravaVinCodigo(texto(0), texto(1), opc(2));
    else if (tabela == QLatin1String("FONCODIGO"))
        g.GravaFonCodigo(texto(0), texto(1), opc(2), texto(3));
    else if (tabela == QLatin1String("FONRO"))
        g.GravaFonRo(texto(0), opc(1));
    else if (tabela == QLatin1String("VINGRUPO"))
        g.GravaVinGrupoCodigo(texto(0), opc(1), opc(2), texto(3), opc(4));
    else
        throw EZuvError(QStringLiteral("Lista de catálogo %1, linha %2: tabela %3 fora de lugar")
                            .arg(m_nome)
                            .arg(i.NumeroLinha)
                            .arg(tabela));
}

// Rows from both parts of a condition are delivered, because only `tabela` and `linha` are looked
// at. With exercise 0, as the goals use it, a row with `desde` is skipped while one with just
// `ate` passes.
void TRoteiroCatalogo::ParaCadaLinha(
    int exercicio, const std::function<void(const QString &, const TInstrucaoRoteiro &)> &fn) const {
    QString tabela;
    for (const TInstrucaoRoteiro &i : m_instrucoes) {
        if (i.Tipo == TInstrucaoRoteiro::Tabela)
            tabela = i.Campos[0].Texto;
        else if (i.Tipo == TInstrucaoRoteiro::Linha && (!i.Desde || exercicio >= i.Desde) &&
                 (!i.Ate || exercicio <= i.Ate))
            fn(tabela, i);
    }
}

void TRoteiroCatalogo::Executar(TGravadoresCatalogo &g, int exercicio) const {
    QString tabela;
    // One object serves the whole run, so `nome_anterior` and a later `realinha_contas` act on the
    // same instance.
    TManutencaoCatalogo manutencao(g);
    const int total = int(m_instrucoes.size());
    for (int k = 0; k < total; ++k) {
        const TInstrucaoRoteiro &i = m_instrucoes[size_t(k)];
        // a condition that does not hold goes on after its `senao` (or its `fim`)
        auto seNao = [&](bool vale) {
            // k lands on the `senao` or `fim` itself and the loop's ++k steps past it. With senao
            // at 2 and fim at 4, a false condition continues at 3; with no senao it continues at
            // 5.
            if (!vale)
                k = i.IndiceSenao >= 0 ? i.IndiceSenao : i.IndiceFim;
        };
        switch (i.Tipo) {
        case TInstrucaoRoteiro::Tabela:
            // A `tabela` inside a skipped part is not run, so rows after the `fim` still go to the
            // earlier table. Abrir raises before any row of an unreadable table is tried.
            tabela = i.Campos[0].Texto;
            g.Abrir(tabela);
            break;
        case TInstrucaoRoteiro::Linha:
            if ((i.Desde && exercicio < i.Desde) || (i.Ate && exercicio > i.Ate))
                break;
            GravarLinha(g, tabela, i);
            break;
        case TInstrucaoRoteiro::SeAusente:
            seNao(!g.Existe(i.Campos[0].Texto, i.Campos[1].Texto,
                            i.Campos.size() > 2 ? i.Campos[2].Texto : QString()));
            break;
        case TInstrucaoRoteiro::SeAlgumAusente: {
            // "T C C ... [T C ...]": a table name switches the table of the codes that follow
            QString t = i.Campos[0].Texto;
            bool todos = true;
            // Stops at the first absent code, which is enough for the condition to hold. `FONGRUPO
            // 1 "A" 2 FONRO 600` probes group 1 with description A, then group 2, then FONRO 600.
            for (int n = 1; n < i.Campos.size() && todos; ++n) {
                const TCampoRoteiro &c = i.Campos[n];
                // A quoted table name is taken as a code, so quoting is the way to probe for a
                // code spelled like a table.
                if (!c.Citado && Tabelas().contains(c.Texto)) {
                    t = c.Texto;
                    continue;
                }
                QString descricao;
                // A quoted field right after a code is its description and is consumed here; the
                // ++n keeps the loop from probing it as a code.
                if (n + 1 < i.Campos.size() && i.Campos[n + 1].Citado)
                    descricao = i.Campos[++n].Texto;
                todos = g.Existe(t, c.Texto, descricao);
            }
            seNao(!todos);
            break;
        }
        case TInstrucaoRoteiro::SeVazia:
            seNao(g.Contar(i.Campos[0].Texto) == 0);
            break;
        case TInstrucaoRoteiro::SeNenhum:
            // The values start at field 2, after the table and the column; the condition holds
            // when no row has one of them.
            seNao(g.Contar(i.Campos[0].Texto, i.Campos[1].Texto, [&] {
                QStringList v;
                for (int n = 2; n < i.Campos.size(); ++n)
                    v << i.Campos[n].Texto;
                return v;
            }()) == 0);
            break;
        case TInstrucaoRoteiro::Senao:
            // A true condition runs into its `senao` and leaves through here. A false one jumps
            // onto that index and steps over it, so it does not reach this case.
            k = i.IndiceFim; // reached from the condition's own part
            break;
        case TInstrucaoRoteiro::Fim:
            break;
        case TInstrucaoRoteiro::Anteriores:
            // For exercise 2024 this writes codes 2023 down to 2019. The rows go to FONRO whatever
            // the current table is.
            for (int n = 1; n <= 5; ++n) {
                const QString ano = QString::number(exercicio - n);
                g.GravaFonRo(ano, QStringLiteral("Recursos de ") + ano +
                                      QStringLiteral(" Não Comprometidos (Livres)"));
            }
            break;
        case TInstrucaoRoteiro::Aviso:
            ExibeMensagem(i.Campos[0].Texto, TMsgDlgType::mtInformation, mbOK);
            break;
        case TInstrucaoRoteiro::Atomico:
            // Takes effect from this point on: rows before it were written under the previous
            // mode. Nothing in this loop turns it off again.
            g.SetEstrito(true);
            break;
        case TInstrucaoRoteiro::Expurga: {
            const auto expurgar = [&] {
                // With one operand, value(1) is a default field, so neither form applies and the
                // last argument is empty. mid(7) cuts off "inicio=", so `inicio=17` passes "17".
                manutencao.Expurgar(i.Campos[0].Texto, i.Campos.value(1).Texto == QLatin1String("padrao"),
                                    i.Campos.value(1).Texto.startsWith(QLatin1String("inicio="))
                                        ? i.Campos.value(1).Texto.mid(7)
                                        : QString());
            };
            // Without `tolerante` an error leaves Executar and ends the list.
            if (!i.Tolerante) {
                expurgar();
                break;
            }
            // a purge the database refuses deletes nothing and the list goes on
            TTransacaoEscopo ponto(g.Conexao(), TPontoSalvamento::Sim);
            try {
                expurgar();
                ponto.Commit();
            } catch (const std::exception &e) {
                ponto.Rollback();
                g.Reportar(i.Campos[0].Texto, QString(),
                           QStringLiteral("expurgo não feito: ") + QString::fromUtf8(e.what()));
            }
            break;
        }
        case TInstrucaoRoteiro::Recodifica:
            // Ler has already checked that the second operand converts, so toInt needs no test
            // here.
            manutencao.Recodificar(i.Campos[0].Texto, i.Campos[1].Texto.toInt(),
                                   i.Campos.size() > 2 ? i.Campos[2].Texto : QString());
            break;
        case TInstrucaoRoteiro::NomeAnterior:
            manutencao.GuardarNomesAnteriores();
            break;
        case TInstrucaoRoteiro::RealinhaContas:
            manutencao.RealinharContas();
            break;
        }
    }
}
