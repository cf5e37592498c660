#pragma once
// The logins and staff that a teacher or room of a file before 11 leaves to other tables, made in
// the database's authentication, staff and caretaker-room tables. Those tables are built after the
// resource table, so the adapter holds the database and reaches them when called, at read time.

#include "model/resources/comptesanciens.h"

namespace zv {

class TBaseXiZV;

class TComptesAnciensBaseZV : public IComptesAnciensRessource {
public:
    explicit TComptesAnciensBaseZV(TBaseXiZV& ABase) : FBase(ABase) {}

    // A web or CAS login of the connection kind, compared without case or accents.
    bool LoginUtilise(TypeCompteAncien ACompte, const QString& ALogin) const override;
    uint32_t CreerAuthentifiant(TypeCompteAncien ACompte, uint32_t AIndividu, bool ACAS,
                                const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse,
                                bool AMasquer) override;
    int32_t LongueurMotDePasse() const override;
    // A staff member without first names.
    uint32_t PersonnelDeNom(const QString& ANom) const override;
    // A caretaker; raises when the table refuses it.
    uint32_t CreerPersonnel(const QString& ANom, const QString& AEmail) override;
    // Raises when the link exists.
    void AjouterLogisticienSalle(uint32_t APersonnel, uint32_t ASalle) override;

private:
    TBaseXiZV& FBase;
};

} // namespace zv
