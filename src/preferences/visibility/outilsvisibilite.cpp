#include "preferences/visibility/outilsvisibilite.h"

#include "foundation/errors/exception.h"
#include "foundation/serialisation/flux.h"
#include "foundation/serialisation/serialisation.h"
#include "records/database/xiclientserveur.h"

namespace zv::outilsvisibilite {

void ErreurLecture() {
    throw EReadError(QStringLiteral("Erreur de lecture du flux"));
}

namespace {

// One value read by the formatter's own reader; a short stream is a reading error.
template <class T, int32_t (IFormatterTypesSimples::*ALire)(T&)>
T LireVerifie(IFormatterTypesSimples& AFormateur) {
    T valeur{};
    if ((AFormateur.*ALire)(valeur) < 0)
        ErreurLecture();
    return valeur;
}

} // namespace

bool LireBooleen(IFormatterTypesSimples& AFormateur) {
    return LireVerifie<bool, &IFormatterTypesSimples::LireBooleen>(AFormateur);
}

uint32_t LireCardinal(IFormatterTypesSimples& AFormateur) {
    return LireVerifie<uint32_t, &IFormatterTypesSimples::LireCardinal>(AFormateur);
}

int32_t LireInteger(IFormatterTypesSimples& AFormateur) {
    return LireVerifie<int32_t, &IFormatterTypesSimples::LireInteger>(AFormateur);
}

int64_t LireInt64(IFormatterTypesSimples& AFormateur) {
    return LireVerifie<int64_t, &IFormatterTypesSimples::LireInt64>(AFormateur);
}

uint8_t LireByte(IFormatterTypesSimples& AFormateur) {
    return LireVerifie<uint8_t, &IFormatterTypesSimples::LireByte>(AFormateur);
}

double LireDouble(IFormatterTypesSimples& AFormateur) {
    return LireVerifie<double, &IFormatterTypesSimples::LireDouble>(AFormateur);
}

QString LireChaine(IFormatterTypesSimples& AFormateur) {
    return LireVerifie<QString, &IFormatterTypesSimples::LireChaine>(AFormateur);
}

static int64_t OctetsRestantsVisibilite(IFormatterTypesSimples& AFormateur) {
    TStream* flux = AFormateur.GetFlux();
    return flux ? flux->GetSize() - flux->GetPosition() : 0;
}

int32_t LireNombre(IFormatterTypesSimples& AFormateur, int64_t AOctetsParElement) {
    int32_t nombre = 0;
    if (AFormateur.LireInteger(nombre) < 0 || nombre < 0 ||
        int64_t(nombre) * AOctetsParElement > OctetsRestantsVisibilite(AFormateur))
        ErreurLecture();
    return nombre;
}

TCardinalDynArray LireIdents(IFormatterTypesSimples& AFormateur) {
    const int32_t nombre = LireNombre(AFormateur, 4);
    TCardinalDynArray idents;
    idents.reserve(nombre);
    for (int32_t i = 0; i < nombre; ++i)
        idents.append(LireCardinal(AFormateur));
    return idents;
}

void SauterElements(IFormatterTypesSimples& AFormateur, uint32_t ANombre, uint32_t ATaille) {
    const int64_t octets = int64_t(ANombre) * ATaille;
    if (octets > OctetsRestantsVisibilite(AFormateur))
        ErreurLecture();
    AFormateur.GetFlux()->Seek(octets, TSeekOrigin::soCurrent);
}

void EcrireIdents(IFormatterTypesSimples& AFormateur, const TXiClientServeur_& ATable, const TCardinalDynArray& ANumeros) {
    TCardinalDynArray idents;
    idents.reserve(ANumeros.size());
    for (const uint32_t numero : ANumeros)
        if (ATable.Existe(numero))
            idents.append(ATable.IdentDepuisNumero(numero));
    AFormateur.EcrireInteger(int32_t(idents.size()));
    for (const uint32_t ident : std::as_const(idents))
        AFormateur.EcrireCardinal(ident);
}

TypeOperation OperationEtNumero(TXiClientServeur_& ATable, std::span<const QString> AEvenement, const void* AArg,
                                uint32_t& ANumero) {
    const TypeOperation operation = TPublisherStd::OpEtArticle(AEvenement, ANumero);
    if (ANumero == 0 && AArg && operation != TypeOperation::cNotifAvantCreation) {
        const uint32_t ident = ATable.IdentDeDonnees(AArg);
        ANumero = ident == 0 ? 0 : ATable.NumeroDepuisIdent(ident);
    }
    return operation;
}

} // namespace zv::outilsvisibilite
