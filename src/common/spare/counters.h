#pragma once

/// Stored numbers that no screen or level uses. Each starts at 0.
namespace glovane {

/// The stored language; it has no bearing on the one in use.
int GetMultilanguage();
void SetMultilanguage(int language);

int getCoin();
void INCCoin(int amount);
void DECCoin(int amount);

int getDiamond();
void INCDiamond(int amount);
void DECDiamond(int amount);

int getChefCap();
void INCChefCap(int amount);
void DECChefCap(int amount);

/// At most 10. Taking from a full stock also stores the time, from which a refill could be counted.
int getTools();
void INCTools(int amount);
void DECTools(int amount);

}  // namespace glovane
