#include "foundation/errors/resultat.h"

namespace zv {

namespace {

// Reads one object written as a result: its IResultat, or none. A counted object read frees itself
// with its last reference; an uncounted one (an exception, a stream) that is not kept is freed
// here, since nothing else holds a freshly read object.
Ref<IResultat> LireResultat(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    Ref<IInterface> objet;
    AFormateur->LireObjet(AFormat, objet);
    Ref<IResultat> resultat = objet.As<IResultat>();
    if (!resultat && !dynamic_cast<TObjetInterfacable*>(objet.get())) {
        if (auto* instance = dynamic_cast<TObject*>(objet.get())) {
            objet = nullptr;
            delete instance;
        }
    }
    return resultat;
}

void AjouterTous(const TypeTableauResultats& AResultats, TypeTableauResultats& ATous) {
    for (const Ref<IResultat>& r : AResultats) {
        ATous.append(r);
        ATous.append(r->GetTousLesResultats());
    }
}

} // namespace

// ---- TResultat

TResultat::TResultat(bool) : TObjetSerialisable(true) {}

QString TResultat::GetMessage() {
    return QString();
}

bool TResultat::EstErreur() {
    return false;
}

bool TResultat::EstAnnulation() {
    return false;
}

int32_t TResultat::NombreResultats() {
    return int32_t(FResultats.size());
}

TypeTableauResultats TResultat::GetResultats() {
    return FResultats;
}

TypeTableauResultats TResultat::GetTousLesResultats() {
    TypeTableauResultats tous;
    AjouterTous(FResultats, tous);
    return tous;
}

std::unique_ptr<EResultat> TResultat::CreerException() {
    if (EstAnnulation())
        return std::make_unique<EResultatAnnulation>(this);
    return std::make_unique<EResultat>(this);
}

void TResultat::AjouterResultat(IResultat* AResultat) {
    if (AResultat)
        FResultats.append(Ref<IResultat>(AResultat));
}

void TResultat::AjouterA(IResultat* AParent) {
    if (AParent)
        AParent->AjouterResultat(this);
}

void TResultat::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TObjetSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireEntier(int32_t(FResultats.size()));
    for (const Ref<IResultat>& r : FResultats)
        AFormateur->EcrireObjet(r.get(), AFormat);
}

void TResultat::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TObjetSerialisable::Deserialiser(AFormateur, AFormat);
    int32_t nombre = 0;
    AFormateur->LireEntier(nombre);
    // Each sub-result takes at least a byte: a count beyond what is left is damage, refused even
    // by a formatter that does not raise (it would otherwise loop on an exhausted stream).
    VerifierNombreALire(AFormateur, nombre);
    // Any class is accepted; an object that is not a result is skipped.
    for (int32_t i = 0; i < nombre; ++i) {
        if (Ref<IResultat> r = LireResultat(AFormateur, AFormat))
            FResultats.append(r);
    }
}

bool TResultat::GetInterfaceInterne(const TGUID& AIID, void** AObjet) {
    return Offre<IResultat>(this, AIID, AObjet) || TObjetSerialisable::GetInterfaceInterne(AIID, AObjet);
}

// ---- TResultatAvecTitre

QString TResultatAvecTitre::GetTitre() {
    return QString();
}

// ---- EResultat

EResultat::EResultat(IResultat* AResultat) : TImplemente(QString()), FResultat(AResultat) {
    if (FResultat)
        FMessage = FResultat->GetMessage();
}

Ref<IResultat> EResultat::GetResultat() {
    return FResultat;
}

void EResultat::AjouterResultatParent(IResultat* AResultat) {
    if (!AResultat)
        return;
    AResultat->AjouterResultat(FResultat.get());
    FResultat = AResultat;
    FMessage = AResultat->GetMessage();
}

void EResultat::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireObjet(FResultat.get(), AFormat);
}

void EResultat::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    // The result is read as written, of any class that answers IResultat (results of other layers
    // need not derive from TResultat); another object is dropped and leaves no result.
    FResultat = LireResultat(AFormateur, AFormat);
    if (FResultat)
        FMessage = FResultat->GetMessage();
}

// ---- Text forms

QString FormaterResultatAvecDetails(IResultat* AResultat) {
    if (!AResultat)
        return QString();
    QString texte = AResultat->GetMessage();
    const TypeTableauResultats tous = AResultat->GetTousLesResultats();
    if (!tous.isEmpty()) {
        texte += QStringLiteral("\r\n\r\nDétail :\r\n");
        for (const Ref<IResultat>& r : tous)
            texte += QStringLiteral("\r\n") + r->GetMessage();
    }
    return texte;
}

QString FormaterResultatEnLignes(IResultat* AResultat, bool AAvecTitres, const QString& ASeparateur) {
    if (!AResultat)
        return QString();
    QString texte = AResultat->GetMessage();
    for (const Ref<IResultat>& r : AResultat->GetTousLesResultats()) {
        texte += ASeparateur;
        if (AAvecTitres) {
            if (Ref<IResultatAvecTitre> titre = r.As<IResultatAvecTitre>())
                texte += titre->GetTitre() + QStringLiteral("\r\n");
        }
        texte += r->GetMessage();
    }
    return texte;
}

QString FormaterErreurEnLignes(IResultat* AErreur, bool AAvecTitres, const QString& APrefixe) {
    return FormaterResultatEnLignes(AErreur, AAvecTitres, QStringLiteral("\r\n") + APrefixe);
}

} // namespace zv
