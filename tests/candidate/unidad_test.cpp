// Unit tests: filled next.
