#pragma once
// Shared fixture of the generation tests: a fresh accounting database with the tables the run reads,
// a recording dialog seam, a recording progress listener and a generator with test writers.
#include "generation/core/DmArqsBase.h"
#include "support/TestDatabases.h"

#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

// Readable QString in failure messages.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

// Creates a table when missing, else adds the columns it lacks (the shared scripts grow meanwhile).
void GarantirTabela(TFDConnection &c, const QString &tabela, const QStringList &colunas);
// Tables and the PEGA_NUMERO procedure the run's checks and corrections read.
void PreparaContabil(TFDConnection &c);
// Payroll tables of Tasmor.FDB.
void PreparaTasmor(TFDConnection &c);
// Bytes of a file.
QByteArray LeArquivo(const QString &caminho);

class TDialogosGravados : public IDialogosGeracao {
public:
    struct TMensagem {
        QString Forma;   // "Exibe", "Mostra", "Confirma"
        QString Texto;
        TIconeMensagem Icone;
    };
    std::vector<TMensagem> Mensagens;
    std::deque<bool> Respostas;    // answers of the questions, in order; Yes when none is left
    QStringList Aguardes;          // texts of the wait windows shown
    int AguardesAbertos = 0;

    void ExibeMensagem(const QString &t, TIconeMensagem i) override { Mensagens.push_back({"Exibe", t, i}); }
    void MostraMensagem(const QString &t, TIconeMensagem i) override { Mensagens.push_back({"Mostra", t, i}); }
    bool Confirma(const QString &t, TIconeMensagem i, bool) override
    {
        Mensagens.push_back({"Confirma", t, i});
        if (Respostas.empty())
            return true;
        const bool r = Respostas.front();
        Respostas.pop_front();
        return r;
    }
    void MostraAguarde(const QString &t) override
    {
        Aguardes << t;
        ++AguardesAbertos;
    }
    void FechaAguarde() override { --AguardesAbertos; }
    QStringList Textos() const
    {
        QStringList out;
        for (const auto &m : Mensagens)
            out << m.Texto;
        return out;
    }
};

class TProgressoGravado : public IProgressoGeracao {
public:
    QStringList Chamadas;
    std::function<void(const QString &)> AoChamar;   // lets a test cancel at a given call

    void Registra(const QString &c)
    {
        Chamadas << c;
        if (AoChamar)
            AoChamar(c);
    }
    void LimparArquivos() override { Registra("LimparArquivos"); }
    void DefinirTotalArquivos(int n) override { Registra(QStringLiteral("DefinirTotalArquivos(%1)").arg(n)); }
    void IniciarArquivo(const QString &n) override { Registra(QStringLiteral("IniciarArquivo(%1)").arg(n)); }
    void DefinirTotalRegistros(int n) override { Registra(QStringLiteral("DefinirTotalRegistros(%1)").arg(n)); }
    void AvancarRegistro() override { Registra("AvancarRegistro"); }
    void ConcluirArquivo(const QString &l, const QString &, const QString &t, const QString &s, int i) override
    {
        Registra(QStringLiteral("ConcluirArquivo(%1|%2|%3|%4)").arg(l, t, s).arg(i));
    }
    void AtualizarErros(const QString &t) override { Registra(QStringLiteral("AtualizarErros(%1)").arg(t)); }
    void MostrarLogErros() override { Registra("MostrarLogErros"); }
};

// A database with one well-configured entity (1, court code 1, type 1, a budget row), the client
// record of 2026 with its municipality code, and an output folder.
class GeracaoTest : public ::testing::Test {
protected:
    void SetUp() override;
    std::unique_ptr<TDmArqsBase> NovoGerador(TPerfilGeracao perfil = TPerfilGeracao::Padrao2026());
    // Planning writer of a test file: one record per row of `sql` (columns EMPRESA, NOME), width 979.
    void RegistraEscritorTeste(TDmArqsBase &g, const QString &tipo, const QString &codigo, const QString &sql);
    QString Pasta() const { return m_saida.path() + u'/'; }
    void Exec(const QString &sql, const QVariantMap &p = {}) { conn->ExecSQL(sql, p); }

    TTestDatabases dbs;
    std::unique_ptr<TFDConnection> conn;
    std::unique_ptr<TFDConnection> tasmor;
    bool usaTasmor = false;
    std::shared_ptr<TDialogosGravados> dialogos = std::make_shared<TDialogosGravados>();
    TProgressoGravado progresso;
    QTemporaryDir m_saida;
};

// Width of the test writer's records; its trailer is "99" + 971 spaces + the sequence.
constexpr int kLarguraTeste = 979;
