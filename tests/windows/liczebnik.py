"""A count with its noun in the right Polish form: 1 błąd, 2 błędy, 5 błędów."""


def liczebnik(n: int, jeden: str, kilka: str, wiele: str) -> str:
    """jeden: the form after 1; kilka: after 2-4, 22-24...; wiele: the rest,
    including 12-14, whose last digit alone would say "kilka"."""
    if n == 1:
        forma = jeden
    elif n % 10 in (2, 3, 4) and n % 100 not in (12, 13, 14):
        forma = kilka
    else:
        forma = wiele
    return f"{n} {forma}"


def bledy(n: int) -> str:
    return liczebnik(n, "błąd", "błędy", "błędów")
