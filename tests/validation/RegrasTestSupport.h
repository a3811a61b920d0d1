#pragma once
// Table tests of the validator's rules: each row a client state, an exercise, the arguments and the
// expected answer (or the conversion error).
#include "platform/ValueText.h"
#include "validation/RegrasCadastro.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

enum class TEsperado { Nao, Sim, Erro };
inline constexpr TEsperado N = TEsperado::Nao;
inline constexpr TEsperado S = TEsperado::Sim;
inline constexpr TEsperado ERRO = TEsperado::Erro;

inline TRegrasCadastro Regras(const char *uf, const char *mexer, bool planoPadrao = false,
                              const char *cgc = "", const char *especial = "") {
    TEstadoCliente e;
    e.UF = QString::fromLatin1(uf);
    e.Mexer = QString::fromLatin1(mexer);
    e.VUtilizaPlanoPadrao = planoPadrao;
    e.CGC = QString::fromLatin1(cgc);
    e.CNPJEntidadeEspecial = QString::fromLatin1(especial);
    return TRegrasCadastro(e);
}

struct TCaso {
    const char *UF;
    const char *Ano;
    const char *X;
    TEsperado Esperado;
};

// Runs one operation over the rows; each failure names its row.
inline void Verificar(const std::vector<TCaso> &casos,
                      const std::function<bool(const TRegrasCadastro &, const QString &)> &op) {
    for (const TCaso &c : casos) {
        SCOPED_TRACE(std::string(c.UF) + " " + c.Ano + " [" + c.X + "]");
        const TRegrasCadastro r = Regras(c.UF, c.Ano);
        const QString x = QString::fromUtf8(c.X);
        if (c.Esperado == ERRO)
            EXPECT_THROW(op(r, x), EConvertError);
        else
            EXPECT_EQ(op(r, x), c.Esperado == S);
    }
}
